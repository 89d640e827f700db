/*
 * Checks, pays and takes back the cost of one inner box in a storage box. Execute takes the
 * treasury snapshot first and marks the box used last; Undo restores that snapshot and takes one
 * usage off the box.
 */
#include "sheet/CommandBuildingStorageSpend.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "sheet/InnerBox.h"
#include "sheet/StorageBoxUI.h"

namespace rh {

namespace {
// A dynamic_cast of null gives null, so a missing element yields false here and Validate never
// reaches box->IsUsed() with a null box.
bool IsStorageInner(const RegisteredElement* target) {
    const auto* inner = dynamic_cast<const InnerBox*>(target);
    return inner && dynamic_cast<const StorageBoxUI*>(inner->ParentBox) != nullptr;
}
}  // namespace

bool CommandBuildingStorageSpend::Validate() const {
    const InnerBox* box = ElementAs<InnerBox>();
    // An inner box already paid would be paid (and score) twice; a player's tap never asks it.
    if (!IsStorageInner(box) || box->IsUsed()) return false;
    return Empire().PeonsTest(box->Peons, PeonAction::VillageSheet) &&
           Empire().ResourcesTest(box->GrabResources(), DiscountType::None, true);
}

void CommandBuildingStorageSpend::Execute() {
    InnerBox* box = ElementAs<InnerBox>();
    if (!box) return;
    // Must come before the sinks, or Undo would restore a treasury already charged.
    TreasurySnapshot();
    Empire().PeonsSink(box->Peons, PeonAction::VillageSheet);
    for (const ResourceContainer& cost : box->GrabResources()) Empire().ResourceSink(cost, DiscountType::None, true);
    box->UsageIncrease();
}

void CommandBuildingStorageSpend::Undo() {
    TreasuryRestore();
    if (InnerBox* box = ElementAs<InnerBox>()) box->UsageDecrease();
}

bool CommandBuildingStorageSpend::FitsTarget(const RegisteredElement* target) const { return IsStorageInner(target); }

}  // namespace rh
