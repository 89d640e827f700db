/*
 * Checks, pays and takes back the cost of one inner box in a construction box. Validate tests with
 * the same peon action, discount and joker flag that Execute pays with, so the two must change
 * together.
 */
#include "sheet/CommandConstructionSpend.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "sheet/InnerBox.h"

namespace rh {

bool CommandConstructionSpend::Validate() const {
    const InnerBox* box = ElementAs<InnerBox>();
    // An inner box already paid would be paid twice; a player's tap never asks for that.
    if (!box || box->IsUsed() || !box->IsConstructionPart()) return false;
    return Empire().PeonsTest(box->Peons, PeonAction::Construct) &&
           Empire().ResourcesTest(box->GrabResources(), DiscountType::Construction, true);
}

void CommandConstructionSpend::Execute() {
    InnerBox* box = ElementAs<InnerBox>();
    if (!box) return;
    // Taken before anything is paid, since Undo relies on it instead of refunding peons and
    // resources one by one.
    TreasurySnapshot();
    Empire().PeonsSink(box->Peons, PeonAction::Construct);
    for (const ResourceContainer& cost : box->GrabResources()) {
        Empire().ResourceSink(cost, DiscountType::Construction, true);
        // Runs once per cost container: a box with two costs calls it twice, one without costs not
        // at all.
        box->ConstructionSpend();
    }
    box->UsageIncrease();
}

void CommandConstructionSpend::Undo() {
    TreasuryRestore();
    if (InnerBox* box = ElementAs<InnerBox>()) box->UsageDecrease();
}

bool CommandConstructionSpend::FitsTarget(const RegisteredElement* target) const {
    const auto* box = dynamic_cast<const InnerBox*>(target);
    return box && box->IsConstructionPart();
}

}  // namespace rh
