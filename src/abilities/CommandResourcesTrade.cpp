/*
 * Exchanges one treasury resource for another at a rate set by two separate quantities. Of the
 * two, Validate tests only the source amount. Execute takes a snapshot, pays, gains and counts the
 * use; Undo works from that snapshot and so needs no arithmetic of its own.
 */
#include "abilities/CommandResourcesTrade.h"

#include "abilities/TradingCommandHelpers.h"
#include "treasury/Resource.h"
#include "village/BuildingController.h"

namespace rh {

CommandResourcesTrade::CommandResourcesTrade(std::int32_t buildingId, const Resource* resourceSrc,
                                             const Resource* resourceDst, std::int32_t srcQuantity,
                                             std::int32_t dstQuantity)
    : CommandKind(buildingId),
      resourceSrcName(resourceSrc ? resourceSrc->Name() : std::string()),
      resourceDstName(resourceDst ? resourceDst->Name() : std::string()),
      resourceSrcQuantity(srcQuantity),
      resourceDstQuantity(dstQuantity) {}

bool CommandResourcesTrade::Validate() const {
    return ElementAs<BuildingController>() && trading_commands::Find(Empire(), resourceDstName) &&
           trading_commands::Holds(Empire(), resourceSrcName, resourceSrcQuantity);
}

void CommandResourcesTrade::Execute() {
    TreasurySnapshot();
    // With quantities 3 and 1, holding 4 of the source leaves 1 and adds 1 of the destination.
    trading_commands::Sink(Empire(), resourceSrcName, resourceSrcQuantity);
    trading_commands::Gain(Empire(), resourceDstName, resourceDstQuantity);
    // The building is looked up again here, so a missing one skips the count without touching the
    // trade.
    if (auto* building = ElementAs<BuildingController>()) building->UsageIncrease();
}

void CommandResourcesTrade::Undo() {
    TreasuryRestore();
    if (auto* building = ElementAs<BuildingController>()) building->UsageDecrease();
}

bool CommandResourcesTrade::FitsTarget(const RegisteredElement* target) const { return trading_commands::IsBuilding(target); }

}  // namespace rh
