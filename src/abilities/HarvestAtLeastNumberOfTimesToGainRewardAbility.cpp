/*
 * Counts harvests and calls ApplyReward() on exact equality: with atLeast at 3, the third pays and
 * the fourth does not.
 */
#include "abilities/HarvestAtLeastNumberOfTimesToGainRewardAbility.h"

namespace rh {

bool HarvestAtLeastNumberOfTimesToGainRewardAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    ++counter_;
    if (counter_ == atLeast) ApplyReward();
    return true;
}

void HarvestAtLeastNumberOfTimesToGainRewardAbility::Undo() {
    if (!IsBuildingWorking()) return;
    --counter_;
}

}  // namespace rh
