/*
 * Keeps the engine's live list of colliders in step with enabling and disabling, and derives a
 * default point test from the virtual ShapeAt.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/scene/Engine.h"

namespace rh {

bool Collider2D::ContainsAt(const SceneObject::WorldTransform& world, Vec2 worldPoint) const {
    return ShapeAt(world).Contains(worldPoint);
}

const std::vector<Collider2D*>& Collider2D::All(Engine& engine) { return engine.Live<Collider2D>().Items(); }

void Collider2D::OnEnable() { GetEngine().Live<Collider2D>().Join(this); }
void Collider2D::OnDisable() { GetEngine().Live<Collider2D>().Leave(this); }

}  // namespace rh
