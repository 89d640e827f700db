/*
 * Places each local point in the world and leaves it to Shape2D to reduce them to a hull.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include "platform/scene/SceneObject.h"

namespace rh {

Shape2D PolygonCollider2D::ShapeAt(const SceneObject::WorldTransform& t) const {
    // Each point as LocalToWorld places it.
    std::vector<Vec2> world;
    world.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec3 local{p.x + offset.x, p.y + offset.y, 0.0f};
        world.push_back((t.position + t.rotation.Rotate(local.Scaled(t.scale))).XY());
    }
    // Fewer than three distinct points give a shape without area, which contains and overlaps
    // nothing.
    return Shape2D::Polygon(std::move(world));
}

}  // namespace rh
