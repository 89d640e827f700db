/*
 * Pays peons for a pair that TakeDifferentPair has already removed from the list; a harvest that
 * completes no pair is still recorded there, but returns false.
 */
#include "abilities/GainPeonsWhenDifferentResourcesHarvestedAbility.h"

namespace rh {

std::int32_t GainPeonsWhenDifferentResourcesHarvestedAbility::GetRewardQuantity() const {
    return RewardAmount + BuildingLevel();
}

bool GainPeonsWhenDifferentResourcesHarvestedAbility::PerformAction(SceneObject* sender) {
    if (!TakeDifferentPair(sender)) return false;
    RewardPeonGainWithVFX(GetRewardQuantity(), PeonAction::Unspecified);
    return true;
}

}  // namespace rh
