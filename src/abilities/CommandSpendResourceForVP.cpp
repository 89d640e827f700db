/*
 * Turns resource units into victory points as one undoable step. The payment is tested in Validate
 * and made in Execute with the same arguments, so both follow the same rule on discounts and
 * jokers. The points are gained after the snapshot, which lets Undo take them back with the
 * treasury.
 */
#include "abilities/CommandSpendResourceForVP.h"

#include "abilities/TradingCommandHelpers.h"
#include "commands/EmpireServices.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingController.h"

namespace rh {

CommandSpendResourceForVP::CommandSpendResourceForVP(std::int32_t buildingId, const ResourceContainer& containerToSpend,
                                                     std::int32_t vp)
    : CommandKind(buildingId),
      resourceName(containerToSpend.resource ? containerToSpend.resource->Name() : std::string()),
      resourceQuantity(containerToSpend.Quantity),
      vpToGain(vp) {}

bool CommandSpendResourceForVP::Validate() const {
    const Resource* resource = trading_commands::Find(Empire(), resourceName);
    // A default-built command has quantity 0 and fails here; the lower bound also keeps out
    // negative amounts.
    return ElementAs<BuildingController>() && resource && resourceQuantity >= 1 &&
           Empire().ResourceTest(ResourceContainer(resource, resourceQuantity), DiscountType::None, true);
}

void CommandSpendResourceForVP::Execute() {
    TreasurySnapshot();
    // Execute does not test again what is held, so Validate must have passed first.
    if (const Resource* resource = trading_commands::Find(Empire(), resourceName))
        Empire().ResourceSink(ResourceContainer(resource, resourceQuantity), DiscountType::None, true);
    Empire().VPGain(vpToGain, false);
    if (auto* building = ElementAs<BuildingController>()) building->UsageIncrease();
}

void CommandSpendResourceForVP::Undo() {
    TreasuryRestore();
    if (auto* building = ElementAs<BuildingController>()) building->UsageDecrease();
}

bool CommandSpendResourceForVP::FitsTarget(const RegisteredElement* target) const {
    return trading_commands::IsBuilding(target);
}

}  // namespace rh
