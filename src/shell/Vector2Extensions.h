#pragma once

#include "platform/math/Vec2.h"

namespace rh {

class Random;

/// Helpers for the (min, max) ranges that content writes as 2D vectors.
class Vector2Extensions {
public:
    /// A uniform random value between v.x and v.y (either may be the larger), from the
    /// generator given (its game's).
    static float MinMaxRng(Vec2 v, Random& random);
};

}  // namespace rh
