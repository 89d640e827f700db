/*
 * Rolls a die and ties it to its configuration, keeping an object reference beside the pointer so
 * that BoundConfig can tell when the configuration is gone.
 */
#include "dice/Dice.h"

#include "platform/random/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace rh {

void Dice::Roll(Random& random) { RolledFace = random.Range(0, D); }

void Dice::BindConfig(const Component* config) {
    config_ = config;
    configRef_ = config ? config->Object().Ref() : ObjectRef{};
}

}  // namespace rh
