/*
 * Lays a stretched child copy over the picture, tweens its colour and removes it by a separate
 * timer of equal length. Without a tween runner the copy keeps StartColor until the timer ends;
 * without timers it is destroyed at once.
 */
#include "shell/FlashImage.h"

#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void FlashImage::Flash() {
    if (!SrcImage) return;
    Engine& engine = GetEngine();
    SceneObject& copy = engine.CreateObject(SrcImage->Object().Name() + "(Flash)", &SrcImage->Object());
    copy.localPosition = {};
    copy.AddComponent<RectTransform>().Stretch();
    auto& image = copy.AddComponent<rh::Image>();
    image.sprite = FlashMaterial.empty() ? SrcImage->sprite : FlashMaterial;
    image.fit = SrcImage->fit;
    image.raycastTarget = false;
    image.SetColor(StartColor);

    // A reference, not a pointer: the copy may go with its parent before the timer fires.
    const ObjectRef ref = copy.Ref();
    auto destroy = [ref] {
        if (SceneObject* o = ref.Get()) o->GetEngine().Destroy(*o);
    };
    if (auto* runner = TweenRunner::Of(engine)) {
        TweenOptions options;
        options.ease = flashEase;
        runner->ColorTo(image, EndColor, flashTime, options);
    }
    if (auto* timers = engine.GetSystem<Timers>())
        timers->Delay(flashTime, destroy, ref);
    else
        destroy();
}

}  // namespace rh
