/*
 * Builds the world outline by adding the offset to each point in local space, then applying the
 * object's transform and dropping z.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include "platform/scene/SceneObject.h"

namespace rh {

Shape2D PolygonCollider2D::WorldShape() const {
    const SceneObject& o = Object();
    std::vector<Vec2> world;
    world.reserve(points.size());
    for (const Vec2& p : points) world.push_back(o.LocalToWorld({p.x + offset.x, p.y + offset.y, 0.0f}).XY());
    return Shape2D::Polygon(std::move(world));
}

}  // namespace rh
