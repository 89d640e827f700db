/*
 * Swaps equal amounts of two treasury resources as one undoable step. The resources are kept by
 * name and looked up again through Empire() when needed. Execute saves the treasury, trades and
 * then marks the building used; Undo reverses both parts.
 */
#include "abilities/CommandBuildingFujiAppleFestival.h"

#include "abilities/TradingCommandHelpers.h"
#include "treasury/Resource.h"
#include "village/BuildingController.h"

namespace rh {

CommandBuildingFujiAppleFestival::CommandBuildingFujiAppleFestival(std::int32_t buildingId, const Resource* resourceSrc,
                                                                   const Resource* resourceDst,
                                                                   std::int32_t gainedResourceQuantity)
    : CommandKind(buildingId),
      resourceSrcName(resourceSrc ? resourceSrc->Name() : std::string()),
      resourceDstName(resourceDst ? resourceDst->Name() : std::string()),
      resourceQuantity(gainedResourceQuantity) {}

bool CommandBuildingFujiAppleFestival::Validate() const {
    // The destination only has to be known, while the source must be held in the full quantity.
    return ElementAs<BuildingController>() && trading_commands::Find(Empire(), resourceDstName) &&
           trading_commands::Holds(Empire(), resourceSrcName, resourceQuantity);
}

void CommandBuildingFujiAppleFestival::Execute() {
    // Taken before the trade, since Undo restores this state; taken after the sink it would lack
    // the source units.
    TreasurySnapshot();
    trading_commands::Sink(Empire(), resourceSrcName, resourceQuantity);
    trading_commands::Gain(Empire(), resourceDstName, resourceQuantity);
    if (auto* building = ElementAs<BuildingController>()) building->UsageIncrease();
}

void CommandBuildingFujiAppleFestival::Undo() {
    TreasuryRestore();
    if (auto* building = ElementAs<BuildingController>()) building->UsageDecrease();
}

bool CommandBuildingFujiAppleFestival::FitsTarget(const RegisteredElement* target) const {
    return trading_commands::IsBuilding(target);
}

}  // namespace rh
