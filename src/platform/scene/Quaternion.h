#pragma once
// Rotations of transforms. The scene mostly turns about z (the screen's axis); figures
// also turn half a turn about y to face the other way.

#include <cmath>

#include "platform/math/Vector.h"

namespace Platform {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // A rotation of `degrees` about `axis` (need not be normalised).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float half = degrees * 0.5f * 3.14159265358979f / 180.0f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Rotations about z, then x, then y, in degrees.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
    }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u x v) + 2(u x (u x v)), u = (x, y, z)
        Vector3 u{x, y, z};
        Vector3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    constexpr bool operator==(const Quaternion&) const = default;

    // The angle about z of a rotation that turns about z only, in degrees (-180, 180].
    float ZDegrees() const { return 2.0f * std::atan2(z, w) * 180.0f / 3.14159265358979f; }

    // Near-equality of two rotations (q and -q are the same rotation).
    static bool Approximately(const Quaternion& a, const Quaternion& b, float epsilon = 1e-5f) {
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        return std::fabs(std::fabs(dot) - 1.0f) <= epsilon;
    }

private:
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

}  // namespace Platform
