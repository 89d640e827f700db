/*
 * Pays two awards from one dice check, with the level added to just one of them through
 * GetRewardQuantity.
 */
#include "abilities/GainResourceAndVPWhenAllResourceDiceSameAbility.h"

#include "abilities/RewardDiceTests.h"

namespace rh {

std::int32_t GainResourceAndVPWhenAllResourceDiceSameAbility::GetRewardQuantity() const {
    return (IsVPMainAward ? VPAward : ResourceAward.Quantity) + BuildingLevel();
}

bool GainResourceAndVPWhenAllResourceDiceSameAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking() || !reward_dice::AllSame(Empire())) return false;
    // With the points as main award, Quantity 3, VPAward 1 and level 2, this pays 3 units and 3
    // points. An award of 0 is skipped, even when the level would raise it.
    if (ResourceAward.Quantity > 0)
        RewardResourceGainWithVFX(ResourceContainer(ResourceAward.resource, 1),
                                  IsVPMainAward ? ResourceAward.Quantity : GetRewardQuantity());
    if (VPAward > 0) RewardVPGainWithVFX(IsVPMainAward ? GetRewardQuantity() : VPAward);
    return true;
}

}  // namespace rh
