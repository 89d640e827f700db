#pragma once

#include "platform/physics/DiceWorld.h"
#include "platform/scene/EngineSystem.h"

namespace rh {

/// Runs the dice table from the frame loop: each Engine::Tick advances the world by the frame's
/// scaled time, so the engine's time scale speeds a roll up or slows it down, and a scale of 0
/// freezes the dice. Components reach the world through
/// Engine::GetSystem<DicePhysicsSystem>()->World().
class DicePhysicsSystem : public EngineSystem {
public:
    explicit DicePhysicsSystem(DiceWorldConfig config = {}) : world_(config) {}

    TickPhase Phase() const override { return TickPhase::Physics; }
    void Tick(Engine& engine) override;

    DiceWorld& World() { return world_; }
    const DiceWorld& World() const { return world_; }
    /// Fixed steps run in the last Tick.
    int LastSteps() const { return lastSteps_; }

private:
    DiceWorld world_;
    int lastSteps_ = 0;
};

}  // namespace rh
