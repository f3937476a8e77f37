/*
 * Gives 3-D positions and directions the same value-type arithmetic as the 2-D vector, plus a
 * cross product and conversions between the two. Length, distance, normalising, MoveTowards and
 * equality all rest on SqrMagnitude. Lerp clamps its parameter and leaves the blending to
 * LerpUnclamped. A 2-D vector turns into a 3-D one implicitly, while the way back, which loses z,
 * has to be written out.
 */
#pragma once
// A 3-D vector of single-precision floats. Left-handed axes: x right, y up,
// z forward. Equality is approximate (within 1e-5 in distance).
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/Math/Vector2.hpp"

namespace Engine {

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Vector3() = default;
    // Leaving z out places the point in the plane z = 0.
    constexpr Vector3(float x, float y, float z = 0.0f) : X(x), Y(y), Z(z) {}
    // From a 2-D vector, z = 0.
    constexpr Vector3(Vector2 v) : X(v.X), Y(v.Y), Z(0.0f) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {X, Y}; }
    constexpr Vector2 XY() const { return {X, Y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Axis 0 is X, 1 is Y, and any other index falls through to Z without a range check.
    float operator[](int axis) const { return axis == 0 ? X : (axis == 1 ? Y : Z); }
    float& operator[](int axis) { return axis == 0 ? X : (axis == 1 ? Y : Z); }

    float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a (near) zero vector.
    Vector3 Normalized() const {
        // At 1e-5 or below the direction would be mostly rounding noise, so the result is zero
        // instead of a unit vector.
        const float m = Magnitude();
        return m > 1e-5f ? Vector3(X / m, Y / m, Z / m) : Vector3();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: Cross(Right,
    // Up) is (0, 0, 1), which is Forward, and swapping the arguments gives Back.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.X - b.X, a.Y - b.Y, a.Z - b.Z).Magnitude();
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    // As with std::fmin, a NaN component gives way to the other operand's value.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.X, b.X), std::fmin(a.Y, b.Y), std::fmin(a.Z, b.Z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.X, b.X), std::fmax(a.Y, b.Y), std::fmax(a.Z, b.Z)};
    }
    // t is clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // A NaN t fails both comparisons and passes through unclamped.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // A t outside [0, 1] extrapolates along the line: from (0, 0, 0) to (10, 0, 0), 1.5 gives x =
    // 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 d(target.X - current.X, target.Y - current.Y, target.Z - current.Z);
        const float distance = d.Magnitude();
        // Within reach the target is returned exactly, without rounding. The zero test matters for
        // a negative step, which would otherwise divide by zero below.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        // The share of the way to go: towards (0, 3, 4) from the origin with a step of 2, k is 0.4
        // and the result (0, 1.2, 1.6).
        const float k = maxDistanceDelta / distance;
        return {current.X + d.X * k, current.Y + d.Y * k, current.Z + d.Z * k};
    }

    // "(x.xx, y.yy, z.zz)"
    std::string ToString() const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.X / s, a.Y / s, a.Z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }

    // The squared distance is held against 1e-5 squared. A NaN component makes the comparison
    // false, so such a vector is not even equal to itself.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace Engine
