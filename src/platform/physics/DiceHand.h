#pragma once

#include "platform/math/Vec3.h"
#include "platform/physics/DieThrow.h"

namespace rh {

class Random;

/// How the roller throws its dice: the hand holds them in rows of two above the near end of
/// the table and launches each with an impulse and a spin drawn per axis from the ranges below.
/// Slot 0 and 1 form the first row (OffsetX apart, centred on Origin); every further row is
/// OffsetY higher and OffsetZ further along the table. The roller and the dice measurements
/// share this one description, so what is measured is the throw the game makes.
struct DiceHand {
    /// World position of the hand (the first row's centre is half a row back from it).
    Vec3 Origin;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float OffsetZ = 0.0f;
    /// Per-axis range of the impulse through the die's centre (kg*units/s).
    Vec3 ForceMin;
    Vec3 ForceMax;
    /// Spin per axis is drawn from [-SpinMax, SpinMax] (rad/s).
    float SpinMax = 0.0f;

    /// Where the die in slot sits before the throw.
    Vec3 SlotPosition(int slot) const;
    /// The throw of the die in slot: a uniformly random rotation, then the impulse, then the
    /// spin, each drawn from rng in that order.
    DieThrow Throw(Random& rng, int slot) const;
};

}  // namespace rh
