/*
 * Adds each spending to the counters and, once enough different ones are above zero, clears them,
 * records an activation and pays.
 */
#include "abilities/SpendDifferentResourcesToGainVPAbility.h"

namespace rh {

std::int32_t SpendDifferentResourcesToGainVPAbility::GetRewardQuantity() const { return RewardVP + BuildingLevel(); }

bool SpendDifferentResourcesToGainVPAbility::TestTriggerCondition() const {
    // Amounts do not matter: with 2 required, 5 units of one resource count once, while 1 unit
    // each of two passes.
    std::int32_t spent = 0;
    for (const ResourceContainer& counter : ResourcesCounters)
        if (counter.Quantity > 0) ++spent;
    return spent >= NumberOfDifferentResources;
}

bool SpendDifferentResourcesToGainVPAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    IncreaseCounter(LastSpent());
    if (!TestTriggerCondition()) return false;
    ResetCounters();
    AbilityActivatedCounter += 1;
    RewardVPGainWithVFX();
    return true;
}

}  // namespace rh
