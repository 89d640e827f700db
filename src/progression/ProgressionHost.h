#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progression/VillageUnlockPrices.h"

namespace rh {

class BuildingsElementsSet;

/// What the progress views need from the game above them: the village-set library, the unlock
/// prices, the rank titles and starting a game. The game provides it in its engine's services;
/// without one the views show the library as empty and start nothing.
class ProgressionHost {
public:
    struct VillageSet {
        std::int32_t id = 0;
        const BuildingsElementsSet* set = nullptr;
    };

    virtual ~ProgressionHost() = default;
    virtual VillageUnlockPrices UnlockPrices() const = 0;
    /// The library's sets in its order (the profile's progress follows it).
    virtual std::vector<VillageSet> VillageSets() const = 0;
    /// The localised rank title of a score.
    virtual std::string RankTitle(std::int32_t victoryPoints) const = 0;
    /// Starts a game on the set (the play button of an open set).
    virtual void PlaySet(std::int32_t villageSetId) = 0;
    /// Playing that set offers the tutorial first (the menu's prompt) when the game wants it:
    /// whether it showed the offer, whose answer then starts the game. None by default.
    virtual bool OfferTutorial(std::int32_t /*villageSetId*/) { return false; }
};

}  // namespace rh

namespace rh {

/// The set of that id in the host's library; nullptr without a host or such a set.
inline const BuildingsElementsSet* FindVillageSet(const ProgressionHost* host, std::int32_t villageSetId) {
    if (!host) return nullptr;
    for (const ProgressionHost::VillageSet& entry : host->VillageSets())
        if (entry.id == villageSetId) return entry.set;
    return nullptr;
}

}  // namespace rh
