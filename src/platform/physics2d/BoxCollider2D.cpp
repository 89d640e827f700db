/*
 * Turns the local rectangle into four world corners that serve both the outline and the point
 * test, so the two agree; the point test works on the corners directly instead of building a
 * Shape2D.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace rh {

std::array<Vec2, 4> BoxCollider2D::Corners(const SceneObject::WorldTransform& t) const {
    // One world transform for the four corners (what LocalToWorld does for each).
    const Vec2 h = size * 0.5f;
    auto corner = [&](float sx, float sy) {
        const Vec3 local{offset.x + sx * h.x, offset.y + sy * h.y, 0.0f};
        return (t.position + t.rotation.Rotate(local.Scaled(t.scale))).XY();
    };
    // Counter-clockwise in local axes; a mirroring scale reverses that, and the hull taken by
    // Shape2D restores the winding.
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

Shape2D BoxCollider2D::ShapeAt(const SceneObject::WorldTransform& world) const {
    const std::array<Vec2, 4> c = Corners(world);
    return Shape2D::Polygon({c.begin(), c.end()});
}

bool BoxCollider2D::ContainsAt(const SceneObject::WorldTransform& world, Vec2 worldPoint) const {
    return Shape2D::PolygonContains(Corners(world), worldPoint);
}

Vec2 BoxCollider2D::WorldSize() const {
    const Vec3 s = Object().WorldScale();
    // A mirrored object still gets a positive size: width 2 at scale -3 gives 6.
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

}  // namespace rh
