/*
 * A plain value type: the arithmetic operators return new vectors, and only += and -= change the
 * object in place. Length and Normalized are not constexpr because they rely on std::sqrt.
 */
#pragma once

#include <cmath>

#include "platform/math/Vec2.h"

namespace rh {

/// A 3D vector of floats. z is depth for the 2D views; y is up on the dice table.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D vector never becomes a 3D one unasked.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Exact per component, without tolerance; a vector holding NaN does not even equal itself.
    constexpr bool operator==(const Vec3&) const = default;

    /// Component-wise product (used for scales).
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // Order matters: (1,0,0) cross (0,1,0) is (0,0,1), and swapping the operands negates it.
    constexpr Vec3 Cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const {
        const float len = Length();
        // A zero or NaN length yields the zero vector instead of a division; (3,0,4) has length 5
        // and gives (0.6,0,0.8).
        return len > 0.0f ? *this / len : Vec3{};
    }
    constexpr Vec2 XY() const { return {x, y}; }
};

}  // namespace rh
