/*
 * Registers the engine systems the game relies on and returns references to them in one bundle.
 */
#include "platform/app/StandardSystems.h"

#include "platform/app/AppHost.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"

namespace rh {

StandardSystems StandardSystems::AddTo(Engine& engine) {
    // Braces evaluate from left to right, so the systems are added in the order written, which
    // also has to match the order of the struct's members.
    return StandardSystems{engine.AddSystem<TouchLayer>(), engine.AddSystem<Timers>(engine),
                           engine.AddSystem<TweenRunner>(engine), engine.AddSystem<DicePhysicsSystem>(),
                           engine.AddSystem<AppHost>(), engine.AddSystem<KeyInput>()};
}

}  // namespace rh
