/*
 * Hides the label, then leaves the fade to the engine's tween runner.
 */
#include "shell/TextFadeIn.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"

namespace rh {

void TextFadeIn::OnEnable() {
    auto* label = GetComponent<Label>();
    if (!label) return;
    // Set now so the label is invisible throughout FadeInDelay.
    label->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* tweens = TweenRunner::Of(GetEngine());
    // Without a runner the label would stay invisible.
    if (!tweens) {
        label->color = FinalColor;
        return;
    }
    TweenOptions options;
    options.delay = FadeInDelay;
    options.ease = FadeInEase;
    options.owner = Object().Ref();
    tweens->ColorTo(*label, FinalColor, FadeInTime, options);
}

}  // namespace rh
