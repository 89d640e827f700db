#pragma once

namespace rh {

/// The dice table and the simulation clock. Lengths are table units (a default die has an edge
/// of 1), times seconds, masses kilograms. The table is centred on the origin: its floor is the
/// plane y = 0, x spans [-Width/2, Width/2], z spans [-Depth/2, Depth/2], and a ceiling closes
/// it at y = WallHeight, so a die can never leave it. World up is +y.
struct DiceWorldConfig {
    /// The game's table: 7.2 x 11.2 edges. The front end frames the table by its depth, so a
    /// die shows at about 70 pixels on a 540 x 960 screen; the width keeps 9/14 of the depth,
    /// the screen's shape with the rim.
    float Width = 7.2f;
    float Depth = 11.2f;
    float WallHeight = 8.0f;
    /// Thickness of the floor, walls and ceiling. Thick slabs let the solver push a die that
    /// was driven into a wall back inside rather than out through the far side.
    float WallThickness = 4.0f;

    /// Downward acceleration in units/s^2. Stronger than 9.81 because a die of edge 1 stands
    /// for a small die seen close up: it should drop and settle briskly, not like a crate.
    float Gravity = 60.0f;

    float FloorFriction = 0.8f;
    float FloorRestitution = 0.3f;
    float WallFriction = 0.3f;
    float WallRestitution = 0.4f;

    /// Length of one simulation step in seconds; the frame's scaled time is cut into these.
    float FixedStep = 1.0f / 120.0f;
    /// Most steps one Advance() may take. Time beyond it is dropped: a very long frame slows
    /// the dice down instead of freezing the game while the simulation catches up.
    int MaxStepsPerAdvance = 30;
    /// Seconds a die must stay below its sleeping thresholds before it falls asleep. Bullet
    /// keeps this one value for the whole process, so every world shares it.
    float TimeToSleep = 0.1f;
};

}  // namespace rh
