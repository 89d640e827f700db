/*
 * Builds a rectangle's world outline by transforming its four corners one by one, so the shape
 * turns and stretches with its object.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace rh {

Shape2D BoxCollider2D::WorldShape() const {
    // One world transform for the four corners (what LocalToWorld does for each).
    const SceneObject::WorldTransform t = Object().World();
    const Vec2 h = size * 0.5f;
    auto corner = [&](float sx, float sy) {
        const Vec3 local{offset.x + sx * h.x, offset.y + sy * h.y, 0.0f};
        return (t.position + t.rotation.Rotate(local.Scaled(t.scale))).XY();
    };
    return Shape2D::Polygon({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

Vec2 BoxCollider2D::WorldSize() const {
    // Absolute values keep a mirrored object's size positive: width 2 at x scale -3 gives 6.
    const Vec3 s = Object().WorldScale();
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

}  // namespace rh
