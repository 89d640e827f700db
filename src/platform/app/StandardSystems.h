#pragma once

namespace rh {

class AppHost;
class DicePhysicsSystem;
class Engine;
class KeyInput;
class Timers;
class TouchLayer;
class TweenRunner;

/// The engine systems the game runs on, as the app sets them up: touch, delayed calls, tweens,
/// dice physics, the app host and the keyboard. Tests, bots and benchmarks use the same set, so a game
/// driven headless ticks exactly what the window ticks (drawing and sound aside).
struct StandardSystems {
    TouchLayer& touch;
    Timers& timers;
    TweenRunner& tweens;
    DicePhysicsSystem& physics;
    AppHost& host;
    KeyInput& keys;

    /// Adds every system to the engine, in their tick phases.
    static StandardSystems AddTo(Engine& engine);
};

}  // namespace rh
