#pragma once

#include <cmath>

#include "platform/math/Vec3.h"

namespace rh {

/// A unit quaternion for rotations. Euler angles are in degrees, applied z, then x, then y.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }

    static Quat AxisAngle(Vec3 axis, float degrees) {
        const Vec3 n = axis.Normalized();
        const float half = degrees * 0.5f * kDegToRad;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
    }

    constexpr Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }

    /// Rotates a vector by this rotation.
    constexpr Vec3 Rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = u.Cross(v) * 2.0f;
        return v + t * w + u.Cross(t);
    }

    Quat Normalized() const {
        const float len = std::sqrt(x * x + y * y + z * z + w * w);
        return len > 0.0f ? Quat{x / len, y / len, z / len, w / len} : Quat{};
    }

    /// The angle about the view (z) axis in degrees, for rotations that only turn about it.
    float ZDegrees() const { return 2.0f * std::atan2(z, w) / kDegToRad; }

    static constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
};

}  // namespace rh
