/*
 * Turns resource pointers into names and back again, and words the log lines for saved records
 * that are missing or name unknown resources. The two conversions are not exact inverses: NamesOf
 * keeps a slot for every entry, while ResourcesOf drops what it cannot resolve.
 */
#include "abilities/CounterAbilityRecords.h"

#include "abilities/BuildingAbility.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh::counter_records {

void LogMissing(const BuildingAbility& ability) {
    Log::Warning(std::string("the save holds no record for the ") + ability.AbilityTypeName() + " of " +
                 ability.Object().Name() + "; it starts the round's count from zero");
}

std::vector<std::string> NamesOf(const std::vector<const Resource*>& resources) {
    std::vector<std::string> names;
    names.reserve(resources.size());
    // A null entry still adds a name, so the result has the same length and positions as the
    // input.
    for (const Resource* r : resources) names.push_back(r ? r->Name() : std::string());
    return names;
}

std::vector<const Resource*> ResourcesOf(const std::vector<std::string>& names, TreasuryController* treasury,
                                         const BuildingAbility& ability) {
    std::vector<const Resource*> resources;
    resources.reserve(names.size());
    for (const std::string& name : names) {
        // Without a treasury each name counts as unknown: it is logged, and the result is empty.
        const Resource* r = treasury ? treasury->ResourceFind(name) : nullptr;
        if (r)
            resources.push_back(r);
        else
            Log::Warning("the saved record of the " + std::string(ability.AbilityTypeName()) + " of " +
                         ability.Object().Name() + " names an unknown resource \"" + name + "\"; it is left out");
    }
    return resources;
}

}  // namespace rh::counter_records
