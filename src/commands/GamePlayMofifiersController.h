#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "commands/GamePlayModifiersSaveData.h"
#include "platform/scene/Component.h"

namespace rh {

class Resource;
class TreasuryController;

/// Per-round rule changes that commands switch on and undo. The only one is harvesting for
/// free: harvesting a listed resource costs no peon this round. Lives on the empire; emptied at
/// a new game and at every round start, restored from the save on resume and from a command's
/// snapshot on undo.
class GamePlayMofifiersController : public Component {
public:
    /// Turns a saved resource name back into the resource; nullptr when the name is unknown.
    using ResourceLookup = std::function<const Resource*(std::string_view name)>;

    /// Resources harvested without peons this round, in the order they were set; no repeats.
    std::vector<const Resource*> harvestedForFreeResources;

    void ResetToDefault();
    /// Adds the resource unless it is already listed (or null).
    void HarvestForFreeSet(const Resource* resource);
    void HarvestForFreeUnset(const Resource* resource);
    bool HarvestForFreeTest(const Resource* resource) const;

    GamePlayModifiersSaveData GenerateSaveData() const;

    /// Empties the list, then adds the resource of each saved name, in order. The empire's
    /// treasury resolves the names; until the empire exists the caller passes the lookup (or
    /// the treasury itself, below). A name that no longer resolves is skipped with a warning
    /// rather than listed as a null resource.
    void Restore(const GamePlayModifiersSaveData& data, const ResourceLookup& findResource);
    void Restore(const GamePlayModifiersSaveData& data, TreasuryController& treasury);
};

}  // namespace rh
