/*
 * Provides small value types whose arithmetic returns new values, apart from the compound
 * assignments, which change the left side. A Vector2 turns into a Vector3 implicitly with z 0, and
 * xy() drops z again, so code can move between floor positions and positions with depth. Nothing
 * here checks for division by zero except the Normalized methods.
 */
#pragma once
// Single-precision vectors of the scene: the floor is the x-y plane; z orders depth.

#include <cmath>

namespace Platform {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a length within 5 is a squared length within 25.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector
        // instead of dividing by almost nothing, so callers cannot count on a unit length.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 runs past b to (15,
    // 30).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Left implicit so that a Vector2 can be passed or added where a Vector3 is expected.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT(google-explicit-constructor)

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // Includes the depth difference; for distance on the floor alone, take xy() of both points
    // first.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    // A negative width or height is not normalized: xMax() then lies below xMin(), and Contains is
    // false for every point.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not. With x 0
    // and width 10, 0 is inside and 10 is not, so a point on the edge shared by two neighbours is
    // in one of them.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Platform
