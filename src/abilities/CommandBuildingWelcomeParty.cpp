/*
 * Credits a free gain of one resource to the treasury as an undoable step. The constructor reduces
 * the resource to its name, Validate checks that the name can be found, and Execute and Undo
 * mirror each other around the snapshot.
 */
#include "abilities/CommandBuildingWelcomeParty.h"

#include "abilities/TradingCommandHelpers.h"
#include "treasury/Resource.h"
#include "village/BuildingController.h"

namespace rh {

CommandBuildingWelcomeParty::CommandBuildingWelcomeParty(std::int32_t buildingId, const Resource* resource,
                                                         std::int32_t gainedResourceQuantity)
    : CommandKind(buildingId),
      resourceName(resource ? resource->Name() : std::string()),
      resourceQuantity(gainedResourceQuantity) {}

bool CommandBuildingWelcomeParty::Validate() const {
    return ElementAs<BuildingController>() && trading_commands::Find(Empire(), resourceName);
}

void CommandBuildingWelcomeParty::Execute() {
    TreasurySnapshot();
    trading_commands::Gain(Empire(), resourceName, resourceQuantity);
    // The use is counted apart from the treasury snapshot, which is why Undo lowers it separately.
    if (auto* building = ElementAs<BuildingController>()) building->UsageIncrease();
}

void CommandBuildingWelcomeParty::Undo() {
    TreasuryRestore();
    if (auto* building = ElementAs<BuildingController>()) building->UsageDecrease();
}

bool CommandBuildingWelcomeParty::FitsTarget(const RegisteredElement* target) const {
    return trading_commands::IsBuilding(target);
}

}  // namespace rh
