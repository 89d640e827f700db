/*
 * Keeps the engine's live collider list in step with enabling and disabling; All exposes that list
 * without copying.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/scene/Engine.h"

namespace rh {

const std::vector<Collider2D*>& Collider2D::All(Engine& engine) { return engine.Live<Collider2D>().Items(); }

void Collider2D::OnEnable() { GetEngine().Live<Collider2D>().Join(this); }
void Collider2D::OnDisable() { GetEngine().Live<Collider2D>().Leave(this); }

}  // namespace rh
