/*
 * Passes a one-unit container and a separate count: level 2 with a bonus quantity of 1 makes the
 * count 3.
 */
#include "abilities/AbilityResourceGain.h"

namespace rh {

std::int32_t AbilityResourceGain::GetRewardQuantity() const { return BuildingLevel() + BonusContainer.Quantity; }

bool AbilityResourceGain::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    RewardResourceGainWithVFX(ResourceContainer(BonusContainer.resource, 1), GetRewardQuantity());
    return true;
}

}  // namespace rh
