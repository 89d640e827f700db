/*
 * Places a circle in the world under its object's transform.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace rh {

Shape2D CircleCollider2D::WorldShape() const {
    const SceneObject& o = Object();
    const Vec3 s = o.WorldScale();
    const Vec2 center = o.LocalToWorld({offset.x, offset.y, 0.0f}).XY();
    // With radius 0.5, scale (-3, 2) gives 1.5, not a negative radius.
    return Shape2D::Circle(center, radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

}  // namespace rh
