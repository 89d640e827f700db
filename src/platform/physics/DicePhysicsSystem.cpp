/*
 * Feeds scaled frame time to the dice world and keeps the returned step count.
 */
#include "platform/physics/DicePhysicsSystem.h"

#include "platform/scene/Engine.h"

namespace rh {

void DicePhysicsSystem::Tick(Engine& engine) { lastSteps_ = world_.Advance(engine.GetTime().deltaTime); }

}  // namespace rh
