#include "abilities/GainVPForEachBlueprintUsedAbility.h"

#include "platform/scene/SceneObject.h"
#include "village/BuildingController.h"

namespace rh {

std::int32_t GainVPForEachBlueprintUsedAbility::CalculateRewardQuantity() const {
    const BuildingController* b = Building();
    if (!b) return 0;
    return b->UsageCounter() <= 0 ? VPAward * b->LevelIncludePending() : VPAward;
}

bool GainVPForEachBlueprintUsedAbility::PerformAction(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !b->IsBuilt() || !sender) return false;
    const auto* built = sender->GetComponent<BuildingController>();
    if (built != b) return false;  // the event is shared by every building
    const std::int32_t vp = CalculateRewardQuantity();
    BuildingUsageIncrease();
    RewardVPGainWithVFX(vp);
    return true;
}

}  // namespace rh
