#include "shell/Vector2Extensions.h"

#include "platform/random/Random.h"

namespace rh {

float Vector2Extensions::MinMaxRng(Vec2 v, Random& random) {
    // Interpolating rather than Range(min, max) keeps a reversed range uniform too.
    return v.x + (v.y - v.x) * random.Value();
}

}  // namespace rh
