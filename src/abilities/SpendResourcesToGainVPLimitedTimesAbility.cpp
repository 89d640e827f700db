/*
 * Pays for covered recipes like its base class, but caps the activations. GetRewardQuantity is the
 * cap here and not the points, so the payment uses RewardVP.
 */
#include "abilities/SpendResourcesToGainVPLimitedTimesAbility.h"

#include <algorithm>

namespace rh {

std::int32_t SpendResourcesToGainVPLimitedTimesAbility::GetRewardQuantity() const {
    return InitialActivationLimit + BuildingLevel();
}

bool SpendResourcesToGainVPLimitedTimesAbility::TestTriggerCondition() const {
    return AbilityActivatedCounter < GetRewardQuantity() && NumberOfTimesTotalRequiredAmountWasSpent() > 0;
}

bool SpendResourcesToGainVPLimitedTimesAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    IncreaseCounter(LastSpent());
    if (!TestTriggerCondition()) return false;
    // With a cap of 2, one activation used and 3 recipes covered, n is min(3, 1) = 1. The check
    // above ensures n is at least 1.
    const std::int32_t n =
        std::min(NumberOfTimesTotalRequiredAmountWasSpent(), GetRewardQuantity() - AbilityActivatedCounter);
    UpdateCounters(n);
    RewardVPGainWithVFX(n * RewardVP);
    return true;
}

}  // namespace rh
