/*
 * Plays a scale tween; the runner is fetched before the scale is written, so a throw changes
 * nothing.
 */
#include "shell/MyTweenScale.h"

namespace rh {

TweenId MyTweenScale::Play(SceneObject& target, std::function<void()> OnComplete) const {
    TweenRunner& runner = RunnerFor(target);
    target.localScale = SrcScale;
    return runner.ScaleTo(target, DestScale, Time, Options(std::move(OnComplete)));
}

}  // namespace rh
