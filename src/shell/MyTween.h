#pragma once

#include <functional>
#include <stdexcept>

#include "platform/assets/Asset.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"

namespace rh {

/// A configurable animation, set in content and shared: popups, fades and HUD effects play
/// it on their own targets. Target is the kind animated (a Graphic, or a SceneObject's
/// transform). Fields are set by the content loader under these exact names.
template <class Target>
class MyTween : public Asset {
public:
    /// Seconds of the animation, after the delay.
    float Time = 0.5f;
    /// Seconds before the animation starts.
    float Delay = 0.0f;
    rh::Ease Ease = rh::Ease::Linear;

    /// Starts the animation on target: after Delay, over Time with Ease, then OnComplete
    /// (if any). The tween stops without completing if the target's object is destroyed.
    /// Throws std::logic_error when the engine has no TweenRunner (a set-up error).
    virtual TweenId Play(Target& target, std::function<void()> OnComplete = {}) const = 0;

protected:
    TweenOptions Options(std::function<void()> onComplete) const {
        TweenOptions o;
        o.delay = Delay;
        o.ease = Ease;
        o.onComplete = std::move(onComplete);
        return o;
    }
    static TweenRunner& RunnerOf(Engine& engine) {
        auto* runner = TweenRunner::Of(engine);
        if (!runner) throw std::logic_error("MyTween played on an engine without a TweenRunner");
        return *runner;
    }
};

}  // namespace rh
