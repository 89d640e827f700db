#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"

namespace rh {

using TweenId = std::uint64_t;
/// Never returned by TweenRunner::Start.
constexpr TweenId kNoTween = 0;

/// One animation as the tween runner plays it: wait `delay`, then run over `duration` with
/// `ease`, calling onUpdate with the eased progress each pass, then onComplete once.
/// Times are seconds of scaled game time, or of real time with `unscaled`.
struct Tween {
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    /// Once this object is destroyed the tween stops without completing (empty: no owner).
    ObjectRef owner;
    /// The object the animation writes to; it stops the tween like the owner does.
    ObjectRef target;
    /// Extra liveness test of the target (a component that may be destroyed on its own);
    /// false stops the tween without completing.
    std::function<bool()> targetAlive;
    /// When the delay has passed, before the first onUpdate: read start values here.
    std::function<void()> onStart;
    /// The eased progress: 0 at the start, exactly 1 on the last call.
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    /// What the callbacks point into (start values, the written object), freed with the
    /// tween: one block, so callbacks that capture only a pointer to it are stored in place.
    std::shared_ptr<void> state;
};

/// What the typed helpers of TweenRunner take besides target, end value and duration.
struct TweenOptions {
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    ObjectRef owner;
    std::function<void()> onComplete;
};

}  // namespace rh
