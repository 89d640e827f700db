/*
 * Keeps the list of resources that can be harvested without peons, and turns it into saved names
 * and back. Setting and restoring both go through HarvestForFreeSet, which keeps nulls and repeats
 * out. GenerateSaveData writes the names in list order and Restore adds them in that order, so a
 * save and restore keeps the order.
 */
#include "commands/GamePlayMofifiersController.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

void GamePlayMofifiersController::ResetToDefault() { harvestedForFreeResources.clear(); }

void GamePlayMofifiersController::HarvestForFreeSet(const Resource* resource) {
    if (resource == nullptr || HarvestForFreeTest(resource)) return;
    harvestedForFreeResources.push_back(resource);
}

void GamePlayMofifiersController::HarvestForFreeUnset(const Resource* resource) {
    // An unlisted resource, or null, matches nothing and leaves the list as it was.
    std::erase(harvestedForFreeResources, resource);
}

bool GamePlayMofifiersController::HarvestForFreeTest(const Resource* resource) const {
    return resource != nullptr && std::find(harvestedForFreeResources.begin(), harvestedForFreeResources.end(),
                                            resource) != harvestedForFreeResources.end();
}

GamePlayModifiersSaveData GamePlayMofifiersController::GenerateSaveData() const {
    GamePlayModifiersSaveData data;
    data.harvestedForFreeResources.reserve(harvestedForFreeResources.size());
    for (const Resource* resource : harvestedForFreeResources) data.harvestedForFreeResources.push_back(resource->Name());
    return data;
}

void GamePlayMofifiersController::Restore(const GamePlayModifiersSaveData& data,
                                          const ResourceLookup& findResource) {
    harvestedForFreeResources.clear();
    for (const std::string& name : data.harvestedForFreeResources) {
        // Calling an empty std::function throws, so an empty lookup counts as finding nothing:
        // each saved name is then warned about and skipped.
        const Resource* resource = findResource ? findResource(name) : nullptr;
        if (resource == nullptr) {
            Log::Warning("Unknown resource in saved play modifiers: " + name);
            continue;
        }
        HarvestForFreeSet(resource);
    }
}

void GamePlayMofifiersController::Restore(const GamePlayModifiersSaveData& data, TreasuryController& treasury) {
    Restore(data, [&treasury](std::string_view name) { return treasury.ResourceFind(name); });
}

}  // namespace rh
