/*
 * Follows a construction discount from the start of the round to its display. NewTurn adds it to
 * the treasury, PerformAction remembers the amount last discounted, and BoxUsed shows that amount
 * once and forgets it. The last two must run in that order, as BoxUsed does nothing without a
 * remembered amount.
 */
#include "abilities/ConstructionDiscountAbility.h"

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "sheet/InnerBox.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

void ConstructionDiscountAbility::NewTurn() {
    if (!IsBuildingWorking() || !DiscountContainer.resource) return;
    TreasuryController* treasury = Empire().Treasury();
    if (!treasury) return;
    // Quantity 2 at level 1 adds 2 x 2 = 4 units.
    treasury->AddConstructionDiscount(
        ResourceContainer(DiscountContainer.resource, DiscountContainer.Quantity * GetRewardQuantity()));
    if (OnDiscountAddedEvent) OnDiscountAddedEvent->Trigger(nullptr);
}

bool ConstructionDiscountAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking() || !DiscountContainer.resource) return false;
    const TreasuryController* treasury = Empire().Treasury();
    if (!treasury || !treasury->LastDiscounted.resource ||
        treasury->LastDiscounted.resource->Name() != DiscountContainer.resource->Name())
        return false;
    lastDiscountProvided_ = treasury->LastDiscounted.Quantity;
    return true;
}

void ConstructionDiscountAbility::BoxUsed(SceneObject* sender) {
    if (!IsBuildingWorking() || !sender || !lastDiscountProvided_) return;
    const InnerBox* inner = sender->GetComponent<InnerBox>();
    // A box of another kind leaves the remembered amount in place for the construction box.
    if (!inner || !inner->IsConstructionPart()) return;
    VfxSpend(DiscountContainer.resource, sender->WorldPosition(), *lastDiscountProvided_);
    lastDiscountProvided_.reset();
}

}  // namespace rh
