/*
 * Pays one level-dependent sum of victory points from two matching dice up; further matches add
 * nothing, and a null ResourceToTest pays none.
 */
#include "abilities/CherryGreenwoodAbility.h"

#include "abilities/RewardDiceTests.h"

namespace rh {

bool CherryGreenwoodAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    if (ResourceToTest && reward_dice::CountShowing(Empire(), ResourceToTest) >= 2) RewardVPGainWithVFX();
    return true;
}

}  // namespace rh
