/*
 * Turns each pair used up by TakeDifferentPair into points; a harvest that leaves no differing
 * pair pays nothing and returns false.
 */
#include "abilities/GainVPWhenDifferentResourcesHarvestedAbility.h"

namespace rh {

std::int32_t GainVPWhenDifferentResourcesHarvestedAbility::GetRewardQuantity() const { return AwardVP + BuildingLevel(); }

bool GainVPWhenDifferentResourcesHarvestedAbility::PerformAction(SceneObject* sender) {
    if (!TakeDifferentPair(sender)) return false;
    RewardVPGainWithVFX(GetRewardQuantity());
    return true;
}

}  // namespace rh
