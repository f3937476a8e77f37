#pragma once
// A rotation as a unit quaternion of single-precision floats.
//
// Euler angles are in degrees and applied as: z first, then x, then y (each
// about the fixed world axes), so Euler(x, y, z) = AngleAxis(y, up) *
// AngleAxis(x, right) * AngleAxis(z, forward). Angles read back lie in
// [0, 360). A positive angle about the up axis turns forward (0, 0, 1)
// towards right (1, 0, 0); about the forward axis it turns right towards up.
#include <iosfwd>
#include <string>

#include "engine/Math/Vector3.hpp"

namespace Engine {

struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.X, degrees.Y, degrees.Z); }
    // Rotation of angleDegrees about axis (any length; a zero axis gives identity).
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b);
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // The rotation that turns from towards to (shortest arc).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Spherical interpolation, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    std::string ToString() const;

    // Composition: a * b rotates by b first, then by a.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }

    // Same rotation (q and -q are equal), within a small tolerance.
    friend bool operator==(Quaternion a, Quaternion b);
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace Engine
