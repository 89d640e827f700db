/*
 * The dice decide whether points are paid, not the result: a working building returns true either
 * way.
 */
#include "abilities/GainVPWhenAllResourceDiceDifferentAbility.h"

#include "abilities/RewardDiceTests.h"

namespace rh {

bool GainVPWhenAllResourceDiceDifferentAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    if (reward_dice::AllDifferent(Empire())) RewardVPGainWithVFX();
    return true;
}

}  // namespace rh
