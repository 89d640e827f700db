/*
 * Moves a panel's RectTransform between its resting place, recorded in Awake, and a hidden place
 * derived from it. Show and Hide both go through Slide, which hands the movement to the
 * TweenRunner, or jumps to the end when the engine has none. The visible flag turns true only in
 * the callback that Slide runs on arrival.
 */
#include "shell/PanelScroller.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/RectTransform.h"
#include "shell/UISoundPlayer.h"

namespace rh {

void PanelScroller::Awake() {
    if (const auto* rect = GetComponent<RectTransform>()) visiblePosition_ = rect->anchoredPosition;
    // A panel resting at y = 100 is hidden at y = 2020.
    hiddenPosition_ = {visiblePosition_.x, visiblePosition_.y + kHiddenOffset};  // canvas y points down
    visible_ = false;
}

void PanelScroller::Slide(Vec2 to, float delay, float time, Ease ease, std::function<void()> done) {
    auto* rect = GetComponent<RectTransform>();
    auto* tweens = TweenRunner::Of(GetEngine());
    if (!rect) return;
    if (!tweens) {
        rect->anchoredPosition = to;
        if (done) done();
        return;
    }
    // Kills this object's running tweens first, so a Hide during a Show doesn't leave two slides
    // writing the same position.
    tweens->KillOwner(Object());
    auto from = std::make_shared<Vec2>();
    Tween t;
    t.delay = delay;
    t.duration = time;
    t.ease = ease;
    t.owner = Object().Ref();
    t.target = Object().Ref();
    t.onStart = [rect, from] { *from = rect->anchoredPosition; };
    t.onUpdate = [rect, from, to](float k) {
        // From y = 2020 to y = 100, k = 0.25 gives 2020 - 1920 * 0.25 = 1540.
        rect->anchoredPosition = {from->x + (to.x - from->x) * k, from->y + (to.y - from->y) * k};
    };
    t.onComplete = std::move(done);
    tweens->Start(std::move(t));
}

void PanelScroller::Show() {
    visible_ = false;
    if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition = hiddenPosition_;
    Slide(visiblePosition_, EnteringDelay, EnteringTime, EnteringEase, [this] { visible_ = true; });
    if (SwooshInSound)
        if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->PanelSwooshIn();
}

void PanelScroller::Hide(std::function<void()> onHide) {
    Slide(hiddenPosition_, 0.0f, ExitingTime, ExitingEase, [this, onHide = std::move(onHide)] {
        visible_ = false;
        if (onHide) onHide();
    });
    if (SwooshOutSound)
        if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->PanelSwooshOut();
}

}  // namespace rh
