/*
 * Rebuilds a row of die images under this object. Setup first flushes the old row, then binds the
 * dice, because an unbound die has no sprite to show, and makes an item for each die that isn't
 * null.
 */
#include "dice/DicePreviewController.h"

#include "dice/DicePreview.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void DicePreviewController::Flush() {
    // Destroy detaches at once, so the count falls as we go.
    while (Object().ChildCount() > 0) GetEngine().Destroy(*Object().Child(Object().ChildCount() - 1));
}

void DicePreviewController::Setup(const std::vector<DicePtr>& dices) {
    Flush();
    if (dices.empty()) return;
    BindDice(GetEngine(), dices);
    if (!DicePreviewTemplate) {
        Log::Warning("DicePreviewController '" + Object().Name() + "' has no DicePreviewTemplate; no preview shown");
        return;
    }
    // Starting half the row's width to the left centres it on 0: three dice at spacing 10 stand at
    // -10, 0 and 10. The empty list has already returned, so size() - 1 cannot wrap.
    const float first = -0.5f * Spacing * static_cast<float>(dices.size() - 1);
    for (std::size_t i = 0; i < dices.size(); ++i) {
        // A null die leaves a gap in the row, since i still advances.
        if (!dices[i]) continue;
        SceneObject* item = Instantiate(*DicePreviewTemplate, &Object());
        if (!item) continue;
        if (auto* preview = item->GetComponent<DicePreview>()) preview->Setup(*dices[i]);
        if (auto* rect = item->GetComponent<RectTransform>(); rect && Spacing != 0.0f)
            rect->anchoredPosition.x = first + Spacing * static_cast<float>(i);
    }
}

}  // namespace rh
