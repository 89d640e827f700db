#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace rh {

class Random;
struct DiceWorldConfig;
struct DieConfig;

/// How one die leaves the hand: where its centre starts, its starting rotation, the impulse
/// through its centre (kg*units/s) and its spin (angular velocity, rad/s, world axes).
struct DieThrow {
    Vec3 Position;
    Quat Rotation;
    Vec3 Impulse;
    Vec3 Spin;

    /// A throw as a player makes it, die index of count: the dice start side by side in the air
    /// above the near end of the table (z = -Depth/2), turned at random, pushed towards the far
    /// end with a little sideways and upward scatter, and spinning at random. All randomness
    /// comes from rng, so a seeded generator gives the same throws again.
    static DieThrow Typical(Random& rng, const DiceWorldConfig& table, const DieConfig& die, int index,
                            int count);
};

}  // namespace rh
