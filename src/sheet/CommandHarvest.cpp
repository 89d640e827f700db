/*
 * Turns a harvesting box into resources, with one treasury snapshot covering both the peons paid
 * and the resources gained.
 */
#include "sheet/CommandHarvest.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "sheet/FieldController.h"
#include "sheet/HarvestingBox.h"

namespace rh {

bool CommandHarvest::Validate() const {
    const HarvestingBox* box = ElementAs<HarvestingBox>();
    // A used box or a locked field would yield again or early; a player's tap never asks it.
    if (!box || box->IsUsed() || !box->ParentField || !box->ParentField->IsUnlocked()) return false;
    // Too few peons do not block a box that is harvested for free.
    return Empire().PeonsTest(box->Peons, PeonAction::Harvest) || box->IsHarvestedForFree();
}

void CommandHarvest::Execute() {
    HarvestingBox* box = ElementAs<HarvestingBox>();
    if (!box) return;
    TreasurySnapshot();
    // A free harvest keeps the peons even when there are enough to pay, though Validate would pass
    // on either ground.
    if (!box->IsHarvestedForFree()) Empire().PeonsSink(box->Peons, PeonAction::Harvest);
    Empire().ResourceGain(box->ResourcesContainer(), false);
    box->Harvest();
}

void CommandHarvest::Undo() {
    TreasuryRestore();
    if (HarvestingBox* box = ElementAs<HarvestingBox>()) box->UsageDecrease();
}

bool CommandHarvest::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const HarvestingBox*>(target) != nullptr;
}

}  // namespace rh
