/*
 * Matches the sending storage to this ability's building, then credits the points straight to the
 * empire. No box is counted here: the event itself is taken as the sign that the storage is full.
 */
#include "abilities/GainVPWhenAllStorageBoxesUsedAbility.h"

#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/BuildingStorage.h"
#include "village/BuildingController.h"

namespace rh {

bool GainVPWhenAllStorageBoxesUsedAbility::PerformAction(SceneObject* sender) {
    if (!IsBuildingWorking() || !sender) return false;
    const auto* storage = sender->GetComponent<BuildingStorage>();
    if (!storage || storage->ParentBuilding != Building())
        return false;  // the event is shared by every storage
    Empire().VPGain(VictoryPoints, false);
    return true;
}

}  // namespace rh
