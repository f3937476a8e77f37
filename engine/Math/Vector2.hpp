/*
 * Gives 2-D positions and directions componentwise arithmetic and the length-based helpers built
 * on it. Length, distance, normalising, MoveTowards and equality all rest on SqrMagnitude, so a
 * change there reaches every one of them. Vectors are passed and returned by value; the compound
 * operators and the non-const index are the members that write to the object.
 */
#pragma once
// A 2-D vector of single-precision floats. Equality is approximate (within
// 1e-5 in distance), as game code comparing positions expects.
#include <cmath>
#include <iosfwd>
#include <string>

namespace Engine {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Axis 0 is X and any other index, even a negative one, means Y; nothing is range-checked.
    float operator[](int axis) const { return axis == 0 ? X : Y; }
    float& operator[](int axis) { return axis == 0 ? X : Y; }

    float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a (near) zero vector.
    Vector2 Normalized() const {
        // Dividing by a length close to zero would blow rounding noise up into an arbitrary
        // direction, hence the cut-off.
        const float m = Magnitude();
        return m > 1e-5f ? Vector2(X / m, Y / m) : Vector2();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.X - b.X, a.Y - b.Y).Magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // When one operand is NaN, std::fmin returns the other, so a single NaN does not spread.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.X, b.X), std::fmin(a.Y, b.Y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.X, b.X), std::fmax(a.Y, b.Y)}; }
    // t is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
    }
    // Moves along the straight line: from (0, 0) to (3, 4) with a step of 2 the distance is 5 and
    // the result (1.2, 1.6).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d(target.X - current.X, target.Y - current.Y);
        const float distance = d.Magnitude();
        // Returning target itself lands exactly and never overshoots; the zero test keeps a
        // negative step from dividing by zero.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return {current.X + d.X / distance * maxDistanceDelta, current.Y + d.Y / distance * maxDistanceDelta};
    }

    // "(x.xx, y.yy)"
    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.X, -a.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.X * s, a.Y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.X / s, a.Y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }

    // Compares squares to spare the root: 1e-10 is 1e-5 squared. Closeness does not chain, so a ==
    // b and b == c do not imply a == c.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace Engine
