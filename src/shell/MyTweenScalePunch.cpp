#include "shell/MyTweenScalePunch.h"

namespace rh {

TweenId MyTweenScalePunch::Play(SceneObject& target, std::function<void()> OnComplete) const {
    TweenRunner& runner = RunnerFor(target);
    TweenOptions options = Options({});
    // The runner only calls this while the target lives, so the raw pointer is safe here.
    options.onComplete = [object = &target, reset = ResetScaleOnComplete, done = std::move(OnComplete)] {
        if (reset) object->localScale = Vec3::One();
        if (done) done();
    };
    return runner.PunchScale(target, Punch, Time, Vibrato, Elasticity, std::move(options));
}

}  // namespace rh
