/*
 * While the building works, each harvest is counted before the comparison: at a reward quantity of
 * 2 the third goes unpaid.
 */
#include "abilities/GiftsForThePharaohAbility.h"

namespace rh {

bool GiftsForThePharaohAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    ++counter_;
    if (GetRewardQuantity() >= counter_) RewardVPGainWithVFX(VPGain);
    return true;
}

void GiftsForThePharaohAbility::Undo() {
    if (!IsBuildingWorking()) return;
    --counter_;
}

}  // namespace rh
