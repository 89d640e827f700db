/*
 * Places the circle by sending its offset through the full world transform and its radius through
 * the scale alone.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace rh {

Shape2D CircleCollider2D::ShapeAt(const SceneObject::WorldTransform& t) const {
    // The centre as LocalToWorld places the offset.
    const Vec3 local{offset.x, offset.y, 0.0f};
    const Vec2 center = (t.position + t.rotation.Rotate(local.Scaled(t.scale))).XY();
    // Scale (-3, 2) turns radius 0.5 into 1.5.
    return Shape2D::Circle(center, radius * std::max(std::fabs(t.scale.x), std::fabs(t.scale.y)));
}

}  // namespace rh
