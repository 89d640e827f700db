/*
 * Drives the layer from one flag and one tween handle. The flag flips as a fade starts, so it
 * tells where the screen is heading, not what it shows. Both starts complete a running fade before
 * testing the flag, because that fade's callback may change it.
 */
#include "shell/FadeImage.h"

#include "platform/ui/Image.h"
#include "shell/MyTweenColor.h"
#include "platform/scene/SceneService.h"

namespace rh {

namespace {

}  // namespace

FadeImage* FadeImage::Instance(Engine& engine) { return SceneService<FadeImage>(engine); }

void FadeImage::Awake() {
    GetEngine().Services().Provide<FadeImage>(this, Object().Ref());
    isOpaque_ = false;
    ShowLayer(false);
}

void FadeImage::OnDestroy() {
    // Dropped, not completed: callbacks must not run into a scene being torn down.
    if (tween_ != kNoTween)
        if (auto* runner = TweenRunner::Of(GetEngine())) runner->Kill(tween_);
    tween_ = kNoTween;
    GetEngine().Services().Withdraw<FadeImage>(this);
}

void FadeImage::ShowLayer(bool shown) {
    if (Image) Image->Object().SetActive(shown);
}

void FadeImage::FinishRunning() {
    if (tween_ == kNoTween) return;
    const TweenId id = tween_;
    // Cleared before the kill: completing runs the fade's callback, which may start another fade
    // and re-enter here.
    tween_ = kNoTween;
    if (auto* runner = TweenRunner::Of(GetEngine())) runner->Kill(id, true);
}

void FadeImage::Play(const MyTweenColor* tween, Callback done) {
    if (!tween || !Image) {
        if (done) done();
        return;
    }
    auto shared = std::make_shared<Callback>(std::move(done));
    tween_ = tween->Play(*Image, [this, shared] {
        // Cleared first, so a fade started by the callback keeps its own handle.
        tween_ = kNoTween;
        if (*shared) (*shared)();
    });
}

void FadeImage::FadeOutStart(const MyTweenColor* tween, Callback callback) {
    FinishRunning();
    if (isOpaque_) {
        if (callback) callback();
        return;
    }
    ShowLayer(true);
    // Set before playing: with no tween or image the callback runs at once and may already ask for
    // a fade-in.
    isOpaque_ = true;
    Play(tween ? tween : DefaultFadeOutTween, std::move(callback));
}

void FadeImage::FadeInStart(const MyTweenColor* tween, Callback callback) {
    FinishRunning();
    if (!isOpaque_) {
        if (callback) callback();
        return;
    }
    isOpaque_ = false;
    ShowLayer(true);
    // The callback may destroy this component, so the reference is tested before any member is
    // read.
    const ObjectRef self = Object().Ref();
    Play(tween ? tween : DefaultFadeInTween, [this, self, callback = std::move(callback)] {
        if (callback) callback();
        // The callback may have faded out again; then the layer must stay.
        if (self.Get() && !IsDestroyed() && !isOpaque_) ShowLayer(false);
    });
}

}  // namespace rh
