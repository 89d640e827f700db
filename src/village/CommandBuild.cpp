/*
 * Pays for a building box and takes the payment back. Validate tests the same peons and resource
 * that Execute then sinks; Execute itself checks only that the box exists, so it relies on
 * Validate having passed.
 */
#include "village/CommandBuild.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingBox.h"

namespace rh {

bool CommandBuild::Validate() const {
    const BuildingBox* box = ElementAs<BuildingBox>();
    // A paid box would be paid twice; a player's tap never asks for that.
    if (!box || box->IsUsed()) return false;
    return Empire().ResourceTest(box->ResourcesContainer(), DiscountType::None, true) &&
           Empire().PeonsTest(box->Peons, PeonAction::VillageSheet);
}

void CommandBuild::Execute() {
    BuildingBox* box = ElementAs<BuildingBox>();
    if (!box) return;
    // Taken before both sinks, so that Undo returns to the stock from before the payment.
    TreasurySnapshot();
    Empire().PeonsSink(box->Peons, PeonAction::VillageSheet);
    Empire().ResourceSink(box->ResourcesContainer(), DiscountType::None, true);
    box->UsageIncrease();
}

void CommandBuild::Undo() {
    TreasuryRestore();
    if (BuildingBox* box = ElementAs<BuildingBox>()) box->UsageDecrease();
}

bool CommandBuild::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const BuildingBox*>(target) != nullptr;
}

}  // namespace rh
