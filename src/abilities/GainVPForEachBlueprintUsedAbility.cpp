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

void GainVPForEachBlueprintUsedAbility::OnUpgradeRevoked(SceneObject* sender) {
    BuildingController* b = Building();
    // Every upgrade of a standing building marked one use (an undone build resets them all).
    if (b && b->IsBuilt() && sender && sender->GetComponent<BuildingController>() == b) BuildingUsageDecrease();
}

}  // namespace rh
