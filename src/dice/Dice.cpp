#include "dice/Dice.h"

#include "platform/random/Random.h"
#include "platform/scene/Engine.h"

namespace rh {

void Dice::Roll() { Roll(Engine::Current().Rng()); }

void Dice::Roll(Random& random) { RolledFace = random.Range(0, D); }

}  // namespace rh
