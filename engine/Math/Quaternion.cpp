/*
 * Builds, combines, blends and reads back rotations, taking and giving angles in degrees while
 * working in radians. Euler and FromToRotation both build on AngleAxis, and EulerAngles undoes the
 * axis order that Euler sets, so those two must change together. Where a zero-length axis or
 * quaternion leaves no direction to work with, the result is the identity instead of a division by
 * zero.
 */
#include "engine/Math/Quaternion.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/Math/Mathf.hpp"

namespace Engine {
namespace {

// Wraps into [0, 360). fmod keeps the sign of its input, so -90 stays -90 and the added turn makes
// it 270.
float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r = 0.0f;  // a tiny negative rounds up to exactly 360
    return r;
}

}  // namespace

// The rightmost factor acts first: a vector is turned about z, then x, then y.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    // A quaternion holds half the angle: 90 degrees about z gives sine and cosine of 45, (0, 0,
    // 0.707, 0.707).
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.X * s, n.Y * s, n.Z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0,
    // 2) gives W = 2 / 4 = 0.5.
    const float n = Dot(q, q);
    if (n == 0.0f) return Identity();
    return {-q.X / n, -q.Y / n, -q.Z / n, q.W / n};
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. The cap keeps rounding from
    // pushing acos out of its domain.
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // acos is very steep near 1, so rounding noise would read as a real angle; differences below
    // about 0.16 degrees report 0.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f) return Identity();
    const float dot = std::clamp(Vector3::Dot(f, t), -1.0f, 1.0f);
    if (dot < -0.999999f) {
        // Opposite: turn half a circle about any axis at right angles to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        // When from lies along the x axis, the cross product with Right vanishes, so Up supplies
        // the axis.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    // The cross product needs no normalising, since AngleAxis does that; for equal directions it
    // is zero and yields the identity.
    return AngleAxis(std::acos(dot) * Mathf::Rad2Deg, Vector3::Cross(f, t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (dot < 0.0f) {
        b = {-b.X, -b.Y, -b.Z, -b.W};
        dot = -dot;
    }
    // For nearly equal rotations sinTheta approaches zero and the division below would lose
    // precision, so blend linearly and restore unit length.
    if (dot > 0.9995f) {
        return Quaternion(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t,
                          a.W + (b.W - a.W) * t)
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    // The inputs are taken to be unit length. For rotations 90 degrees apart theta is 45 degrees,
    // and t = 0.5 gives both weights 0.383 / 0.707 = 0.541.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.X * wa + b.X * wb, a.Y * wa + b.Y * wb, a.Z * wa + b.Z * wb, a.W * wa + b.W * wb};
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Elements of the rotation matrix R = Ry * Rx * Rz that the angles come from.
    const float r12 = 2.0f * (q.Y * q.Z - q.W * q.X);
    // Rounding can carry the element just past 1, where asin would return NaN.
    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near x = 90 or -90 degrees the elements read here all shrink towards zero, and atan2 would
    // return noise.
    if (std::fabs(sinX) < 0.99999f) {
        const float r02 = 2.0f * (q.X * q.Z + q.W * q.Y);
        const float r22 = 1.0f - 2.0f * (q.X * q.X + q.Y * q.Y);
        const float r10 = 2.0f * (q.X * q.Y + q.W * q.Z);
        const float r11 = 1.0f - 2.0f * (q.X * q.X + q.Z * q.Z);
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        const float r20 = 2.0f * (q.X * q.Z - q.W * q.Y);
        const float r00 = 1.0f - 2.0f * (q.Y * q.Y + q.Z * q.Z);
        y = std::atan2(-r20, r00);
    }
    // asin gives x from -90 to 90, so after wrapping a pitch of -30 reads as 330.
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return Identity();
    return {X / n, Y / n, Z / n, W / n};
}

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", X, Y, Z, W);
}

// The product applies b first, then a; swapping the operands generally gives another rotation.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y, a.W * b.Y + a.Y * b.W + a.Z * b.X - a.X * b.Z,
            a.W * b.Z + a.Z * b.W + a.X * b.Y - a.Y * b.X, a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
}

// Expects a unit quaternion; any other length would distort the vector as well as turn it.
Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), u = (x, y, z)
    const Vector3 u(q.X, q.Y, q.Z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.W * t + Vector3::Cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is near 1 or -1 when they describe the same rotation,
    // so q equals -q.
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << q.ToString();
}

}  // namespace Engine
