/*
 * Gives the peons straight to the empire, or returns false when the building is not working.
 */
#include "abilities/AtlantanAcademyAbility.h"

#include "commands/EmpireServices.h"

namespace rh {

bool AtlantanAcademyAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    Empire().PeonsGain(GetRewardQuantity(), false, PeonAction::Harvest);
    return true;
}

}  // namespace rh
