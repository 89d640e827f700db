/*
 * Pays its points each time it acts while the building works.
 */
#include "abilities/FoodFestivalAbility.h"

namespace rh {

bool FoodFestivalAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    RewardVPGainWithVFX();
    return true;
}

}  // namespace rh
