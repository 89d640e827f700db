/*
 * Fades the tint of the images under the button towards the colour of its state. Update compares
 * the current state with the one last shown; on a change StartFade records the target and each
 * image's starting tint, and Apply blends between them as time passes.
 */
#include "shell/ButtonColor.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"

namespace rh {

Color ButtonColor::StateTint() const {
    const Color c = StateColor();
    // A negative multiplier counts as 0. A channel of 0.6 gives 0.9 at 1.5 and stops at 1 when
    // doubled.
    const float k = std::max(0.0f, colorMultiplier);
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
            std::clamp(c.a * k, 0.0f, 1.0f)};
}

void ButtonColor::OnEnable() {
    Button::OnEnable();
    shown_.reset();
    if (tintByColor) StartFade(true);
}

void ButtonColor::OnDisable() {
    Button::OnDisable();
    shown_.reset();
}

void ButtonColor::Update() {
    Button::Update();
    if (!tintByColor) return;
    // An empty shown_ equals no state, so switching tintByColor on later starts a fade too.
    if (CurrentState() != shown_) StartFade(false);
    if (elapsed_ >= fadeDuration || fades_.empty()) return;
    elapsed_ += GetEngine().GetTime().unscaledDeltaTime;
    Apply(fadeDuration > 0.0f ? elapsed_ / fadeDuration : 1.0f);
}

void ButtonColor::StartFade(bool instant) {
    shown_ = CurrentState();
    to_ = StateTint();
    // The pictures are gathered at each change: a child added since (a badge) takes part too.
    fades_.clear();
    // Each fade starts from the tint in place now, so a state change halfway through a fade causes
    // no jump.
    for (Image* picture : Object().GetComponentsInChildren<Image>(true))
        fades_.push_back({picture->Object().Ref(), picture, picture->stateTint});
    elapsed_ = instant ? fadeDuration : 0.0f;
    Apply(instant || fadeDuration <= 0.0f ? 1.0f : 0.0f);
}

void ButtonColor::Apply(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    for (const Fade& f : fades_) {
        // An image can be destroyed during a fade, so the reference is checked before the raw
        // pointer is used.
        if (!f.object.Get()) continue;
        f.picture->stateTint = {f.from.r + (to_.r - f.from.r) * t, f.from.g + (to_.g - f.from.g) * t,
                                f.from.b + (to_.b - f.from.b) * t, f.from.a + (to_.a - f.from.a) * t};
    }
}

}  // namespace rh
