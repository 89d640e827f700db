#pragma once

#include <span>
#include <vector>

#include "platform/math/Vec2.h"

namespace rh {

/// A collider's outline in world units: a convex polygon or a circle.
///
/// Point tests include the boundary. Overlap tests ask for a shared area: shapes that only
/// touch along an edge or at a corner (neighbouring cells of a grid) do not overlap. Both
/// allow `kEpsilon` world units of rounding. A shape without area (zero size or scale) is hit
/// by nothing and overlaps nothing.
class Shape2D {
public:
    static constexpr float kEpsilon = 1e-5f;

    /// The convex hull of the points, so any winding and any outline is accepted; a concave
    /// outline is treated as its hull.
    static Shape2D Polygon(std::vector<Vec2> points);
    /// An axis-aligned rectangle between two opposite corners, in any order.
    static Shape2D Rect(Vec2 cornerA, Vec2 cornerB);
    static Shape2D Circle(Vec2 center, float radius);

    bool IsCircle() const { return circle_; }
    /// Hull corners counter-clockwise (empty for a circle).
    const std::vector<Vec2>& Points() const { return points_; }
    Vec2 Center() const { return center_; }
    float Radius() const { return radius_; }
    bool HasArea() const;

    bool Contains(Vec2 point) const;
    /// Polygon(points).Contains(point), the same answer without keeping the shape: a few
    /// corners (a box's four) are worked on the stack, with no allocation.
    static bool PolygonContains(std::span<const Vec2> points, Vec2 point);
    bool Overlaps(const Shape2D& other) const;

private:
    Shape2D() = default;

    bool circle_ = false;
    std::vector<Vec2> points_;
    Vec2 center_;
    float radius_ = 0.0f;
};

}  // namespace rh
