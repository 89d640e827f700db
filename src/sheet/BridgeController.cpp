#include "sheet/BridgeController.h"

#include "platform/events/GameEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "sheet/ConstructionBox.h"
#include "shell/TutorialHost.h"

namespace rh {

float BridgeController::CalculateBoxesUsage() const {
    if (LinkedBoxes.empty()) return 0.0f;
    int crossed = 0;
    for (const ConstructionBox* b : LinkedBoxes)
        if (b && b->IsCrossedOff()) ++crossed;
    return static_cast<float>(crossed) / static_cast<float>(LinkedBoxes.size());
}

void BridgeController::StatusRefresh() {
    const float usage = CalculateBoxesUsage();
    isBuilt_ = usage == 1.0f;
    if (!BridgeRenderer) return;
    if (isBuilt_)
        BridgeRenderer->sprite = BuiltSprite;
    else
        BridgeRenderer->sprite = usage == 0.0f ? UnbuiltSprite2 : UnbuiltSprite1;
}

void BridgeController::Start() {
    // The village theme's bridge sprites replace the template's with the village themes' art.
    StatusRefresh();
}

void BridgeController::OnConstructionsChange() {
    const bool was = isBuilt_;
    StatusRefresh();
    if (was == isBuilt_) return;
    if (OnStatusChangeEvent) OnStatusChangeEvent->Trigger(&Object());
    if (!isBuilt_) return;
    // The bridge built sound plays here with the audio work.
    TutorialHost::Cue(GetEngine(), PlayCue::BridgeBuilt, {}, BridgeId);
}

}  // namespace rh
