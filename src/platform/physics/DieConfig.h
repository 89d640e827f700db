#pragma once

namespace rh {

/// The physical properties of one die, a cube. Lengths in table units, mass in kilograms,
/// speeds in units/s and rad/s. Friction and restitution combine with the table's by product.
struct DieConfig {
    float Edge = 1.0f;
    float Mass = 1.0f;
    float Friction = 0.6f;
    float Restitution = 0.3f;
    /// Fractions of speed lost per second, in [0, 1].
    float LinearDamping = 0.2f;
    float AngularDamping = 0.2f;

    /// Below both speeds for DiceWorldConfig::TimeToSleep seconds, the die falls asleep. The
    /// turning speed is kept low so that a die slowly tipping over an edge or off another die
    /// is not frozen half-way.
    float SleepLinearSpeed = 0.2f;
    float SleepAngularSpeed = 0.15f;

    /// Continuous collision: a die that moves more than this fraction of its edge in one step
    /// is swept as a sphere of SweptRadius x Edge, so it stops at a wall however fast it goes.
    /// The sphere stays inside the cube (radius below 0.5) so it never blocks a legal contact.
    float CcdMotionFraction = 0.25f;
    float CcdSweptRadius = 0.4f;
};

}  // namespace rh
