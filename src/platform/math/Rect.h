#pragma once

#include "platform/math/Vec2.h"

namespace rh {

/// An axis-aligned rectangle: top-left corner (x, y) and size (w, h), y pointing down
/// (canvas units or screen pixels, as the caller says).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    /// Half-open on the far edges, so two rectangles that touch never both contain a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

}  // namespace rh
