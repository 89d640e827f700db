/*
 * Plays a colour tween; the runner is fetched first, so its throw leaves the target's colour
 * untouched.
 */
#include "shell/MyTweenColor.h"

namespace rh {

TweenId MyTweenColor::Play(Graphic& target, std::function<void()> OnComplete) const {
    TweenRunner& runner = RunnerFor(target);
    if (!FromCurrentColor) target.SetColor(SrcColor);
    return runner.ColorTo(target, DstColor, Time, Options(std::move(OnComplete)));
}

}  // namespace rh
