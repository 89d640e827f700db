#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace rh {

class Graphic;
class SceneObject;
class VolumeTarget;

/// Plays tweens on the frame loop (Tweens phase, after the timers).
///
/// Timing: a tween's clock starts when Start() is called, on the engine's clock of that frame;
/// each pass it is at (clock now - clock at start). A tween started during an Update is thus
/// first seen, at 0 seconds, by the same frame's pass. Tweens started during a pass (from a
/// callback) are first seen by the next pass.
///
/// Zero duration: the tween completes on the first pass after its delay, with onUpdate(1)
/// and then onComplete; never inside Start().
///
/// A tween whose owner or target object is destroyed stops without a further update and
/// without completing.
class TweenRunner : public EngineSystem {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;

    /// The engine's tween runner (the first added), or nullptr. The same as
    /// Engine::GetSystem<TweenRunner>(), but after the first hit the pointer is kept in the
    /// engine's services: systems stay until the engine goes, and tweens start often.
    static TweenRunner* Of(Engine& engine);

    TickPhase Phase() const override { return TickPhase::Tweens; }
    void Tick(Engine& engine) override;

    TweenId Start(Tween tween);
    /// Stops a running tween. With complete, it first jumps to its end (onStart if the delay
    /// had not passed, onUpdate(1)) and calls onComplete, unless its target or owner is gone.
    /// Whether a running tween was stopped.
    bool Kill(TweenId id, bool complete = false);
    /// Kill for every tween whose owner or target is this object, in the order started.
    /// Returns how many were stopped.
    std::size_t KillOwner(const SceneObject& owner, bool complete = false);
    bool IsRunning(TweenId id) const;
    std::size_t RunningCount() const;

    // --- typed helpers: start values are read when the delay has passed ---------------------
    TweenId ColorTo(Graphic& graphic, Color to, float duration, TweenOptions options = {});
    TweenId MoveTo(SceneObject& object, Vec3 worldTo, float duration, TweenOptions options = {});
    TweenId LocalMoveTo(SceneObject& object, Vec3 localTo, float duration, TweenOptions options = {});
    /// From the world position at the start to that position + worldDelta.
    TweenId MoveBy(SceneObject& object, Vec3 worldDelta, float duration, TweenOptions options = {});
    TweenId ScaleTo(SceneObject& object, Vec3 localTo, float duration, TweenOptions options = {});
    /// Shakes the local scale around its start value: start + punch x wave(p) x (1 - p) for
    /// the eased progress p, where the wave makes `vibrato` (at least 1) full oscillations and
    /// its swings to the side opposite `punch` are scaled by `elasticity` (clamped to 0..1:
    /// 0 never goes below the start, 1 swings evenly). Ends exactly at the start scale.
    TweenId PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity,
                       TweenOptions options = {});
    /// The target must live as long as the tween: give its object as options.owner, or kill
    /// the tween before destroying the target.
    TweenId VolumeTo(VolumeTarget& target, float to, float duration, TweenOptions options = {});

private:
    struct Entry;

    double Now(bool unscaled) const;
    static bool Alive(const Entry& e);
    Entry* FindRunning(TweenId id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    TweenId nextId_ = 1;
};

}  // namespace rh
