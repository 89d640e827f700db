/*
 * Hands a relative move to the runner, leaving the target's position alone here.
 */
#include "shell/MyTweenMove.h"

namespace rh {

TweenId MyTweenMove::Play(SceneObject& target, std::function<void()> OnComplete) const {
    return RunnerFor(target).MoveBy(target, Delta, Time, Options(std::move(OnComplete)));
}

}  // namespace rh
