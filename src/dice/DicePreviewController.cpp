#include "dice/DicePreviewController.h"

#include "dice/DicePreview.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace rh {

void DicePreviewController::Flush() {
    // Destroy detaches at once, so the count falls as we go.
    while (Object().ChildCount() > 0) GetEngine().Destroy(*Object().Child(Object().ChildCount() - 1));
}

void DicePreviewController::Setup(const std::vector<DicePtr>& dices) {
    Flush();
    if (dices.empty()) return;
    if (!DicePreviewTemplate) {
        Log::Warning("DicePreviewController '" + Object().Name() + "' has no DicePreviewTemplate; no preview shown");
        return;
    }
    for (const DicePtr& die : dices) {
        if (!die) continue;
        SceneObject* item = Instantiate(*DicePreviewTemplate, &Object());
        if (!item) continue;
        if (auto* preview = item->GetComponent<DicePreview>()) preview->Setup(*die);
    }
}

}  // namespace rh
