/*
 * Turns a resource name and a quantity into treasury calls, looking the name up anew each time.
 * Unknown names and quantities below 1 have no effect.
 */
#include "abilities/TradingCommandHelpers.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingController.h"

namespace rh::trading_commands {

// An empty name yields null without a lookup.
const Resource* Find(const EmpireServices& empire, const std::string& name) {
    return name.empty() ? nullptr : empire.ResourceFind(name);
}

bool Holds(const EmpireServices& empire, const std::string& name, std::int32_t quantity) {
    const Resource* resource = Find(empire, name);
    return resource && quantity >= 1 && empire.ResourceTest(ResourceContainer(resource, quantity), DiscountType::None, false);
}

// Does not ask Holds itself, so a command that must not overdraw checks that first.
void Sink(const EmpireServices& empire, const std::string& name, std::int32_t quantity) {
    if (const Resource* resource = Find(empire, name); resource && quantity > 0)
        empire.ResourceSink(ResourceContainer(resource, quantity), DiscountType::None, true);
}

void Gain(const EmpireServices& empire, const std::string& name, std::int32_t quantity) {
    if (const Resource* resource = Find(empire, name); resource && quantity > 0)
        empire.ResourceGain(ResourceContainer(resource, quantity), true);
}

// A null target gives false, as dynamic_cast of null is null.
bool IsBuilding(const RegisteredElement* target) { return dynamic_cast<const BuildingController*>(target) != nullptr; }

}  // namespace rh::trading_commands
