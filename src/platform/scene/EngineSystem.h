#pragma once

namespace rh {

class Engine;

/// When, within one Engine::Tick, a system runs.
enum class TickPhase {
    Input = 0,     // before any component: fingers, keys
    Timers = 1,    // after the steps: delayed calls
    Tweens = 2,    // after the timers
    Physics = 3,   // fixed-step simulation
    Late = 4,      // after everything that changes state (audio, bookkeeping)
    Draw = 5,      // last: a front end draws the frame
};

/// A service of the frame loop that is not a component (touch layer, timers, tweens, physics,
/// drawing). The engine owns its systems and ticks them in phase order, then in the order added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual TickPhase Phase() const = 0;
    virtual void Tick(Engine& engine) = 0;
};

}  // namespace rh
