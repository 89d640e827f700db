/*
 * Credits the resource to the empire directly, then shows a harvest effect if there is a host; the
 * gain does not depend on the effect. True is returned for a working building even when the dice
 * repeat or the award is empty.
 */
#include "abilities/GainResourceWhenAllResourceDiceDifferentAbility.h"

#include "abilities/AbilityHost.h"
#include "abilities/RewardDiceTests.h"
#include "commands/EmpireServices.h"

namespace rh {

bool GainResourceWhenAllResourceDiceDifferentAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    if (reward_dice::AllDifferent(Empire()) && Award.resource && GetRewardQuantity() > 0) {
        Empire().ResourceGain(ResourceContainer(Award.resource, GetRewardQuantity()), false);
        if (AbilityHost* host = Host())
            host->VfxHarvest(Award.resource, BuildingPosition(), host->VfxDelayCollectFromBuilding());
    }
    return true;
}

}  // namespace rh
