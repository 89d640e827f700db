#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/DiceWorldConfig.h"
#include "platform/physics/DieConfig.h"
#include "platform/physics/DieFaces.h"
#include "platform/physics/DieThrow.h"

namespace rh {

/// A die of a DiceWorld. Ids are never reused within one world, so a stale id is caught.
using DieId = std::uint32_t;

/// The dice table: one rigid-body world holding a closed box (floor, four walls, ceiling) and a
/// cube body per die, simulated in fixed steps. "At rest" is the body's sleeping state; the face
/// up is read from the body's axes (DieFaces). Operations on an id that is not in the world
/// throw std::out_of_range.
class DiceWorld {
public:
    struct Pose {
        Vec3 position;  // centre of the die, table units
        Quat rotation;  // from the die's own axes to the world's
    };

    explicit DiceWorld(DiceWorldConfig config = {});
    ~DiceWorld();
    DiceWorld(const DiceWorld&) = delete;
    DiceWorld& operator=(const DiceWorld&) = delete;

    const DiceWorldConfig& Config() const { return config_; }

    // --- dice -----------------------------------------------------------------------------
    /// A new die lying asleep at the centre of the floor with face 5 up, to be thrown or laid
    /// out next.
    DieId AddDie(const DieConfig& die = {});
    /// Once the last die is gone the table starts afresh (no Bullet state and no pending time
    /// kept), so a throw onto an empty table lands the same whatever was thrown before.
    void RemoveDie(DieId die);
    /// Removes every die; the table starts afresh as above.
    void RemoveAllDice();
    bool Contains(DieId die) const;
    std::size_t DieCount() const;
    /// The ids of the dice in the order they were added.
    std::vector<DieId> Dice() const;
    const DieConfig& ConfigOf(DieId die) const;

    /// Places the die as the throw says, clears its motion, wakes it and gives it the impulse
    /// and spin. Positions outside the table are pulled inside it first.
    void Throw(DieId die, const DieThrow& t);
    /// Places the die with its centre at position and face up (DieFaces::LayOutRotation), still
    /// and asleep: it stays there until another die knocks it. For instant rolls and previews.
    void LayOut(DieId die, int face, Vec3 position);

    bool IsSleeping(DieId die) const;
    /// True when every die sleeps (and when there is none).
    bool AllSleeping() const;
    /// The face closest to pointing up, 0 to 5 (DieFaces::FaceUp).
    int FaceUp(DieId die) const;
    Pose GetPose(DieId die) const;
    Vec3 LinearVelocity(DieId die) const;
    /// The die's centre lies inside the table's box (a safety check; it always should).
    bool IsOnTable(DieId die) const;
    /// The die lies flat on the floor: its centre half an edge up and its up face within a few
    /// degrees of world up. A die resting on another or leaning against one is not.
    bool IsFlatOnFloor(DieId die) const;
    /// Wakes every sleeping die that is not flat on the floor and knocks it towards the
    /// table's centre, as a player tips over a cocked die. Returns how many were knocked; the
    /// others are left as they lie.
    int KnockOverCocked();

    // --- time -----------------------------------------------------------------------------
    /// Adds seconds of (scaled) time and runs the whole fixed steps now due, at most
    /// MaxStepsPerAdvance of them. Returns the number of steps run.
    int Advance(float seconds);
    /// Runs exactly one fixed step; while every die sleeps (or there is none) the step is
    /// counted without simulating, since nothing on the table can move.
    void Step();
    /// Fixed steps taken (simulated, or counted at rest) since the world was made or reset.
    std::uint64_t StepCount() const { return steps_; }
    float FixedStep() const { return config_.FixedStep; }

    /// Removes every die, drops pending time and zeroes the step count; the table stays.
    void Reset();

private:
    struct Collision;
    struct Impl;
    struct Body;
    Body& BodyOf(DieId die);
    const Body& BodyOf(DieId die) const;
    /// Adds the table's slabs to a new world.
    void BuildTable(Impl& impl) const;
    /// A new Bullet world with only the table (the last die is gone).
    void Rebuild();
    /// The last die is gone: no pending time, and a new world before the next die.
    void Emptied();
    void Teleport(Body& body, Vec3 position, const Quat& rotation);

    DiceWorldConfig config_;
    // The world (impl_) is built on the collision objects and destroyed before them.
    std::unique_ptr<Collision> collision_;
    std::unique_ptr<Impl> impl_;
    /// The table emptied since the world was built: AddDie builds it again first.
    bool stale_ = false;
    double pending_ = 0.0;  // seconds not yet stepped, below one step once Advance returns
    std::uint64_t steps_ = 0;
    DieId nextId_ = 1;
};

}  // namespace rh
