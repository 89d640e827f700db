/*
 * Pays the bonus with its visual effect, multiplied by GetRewardQuantity().
 */
#include "abilities/HarvestAtLeastNumberOfTimesToGainResourceAbility.h"

namespace rh {

void HarvestAtLeastNumberOfTimesToGainResourceAbility::ApplyReward() {
    RewardResourceGainWithVFX(BonusContainer, GetRewardQuantity());
}

}  // namespace rh
