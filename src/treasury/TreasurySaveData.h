#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rh {

/// An insertion-ordered text → int dictionary, as the treasury's records keep them.
using CountsByName = std::vector<std::pair<std::string, std::int32_t>>;

/// The treasury's whole state: in the game save, in command snapshots, in ability snapshots.
struct TreasurySaveData {
    static constexpr const char* kTypeName = "TreasurySaveData";

    std::int32_t Peons = 0;
    std::int32_t PeonsForGatheringOnly = 0;
    std::int32_t PeonsForBuildingOnly = 0;
    std::int32_t PeonsForConstructionOnly = 0;
    std::int32_t VictoryPoints = 0;
    std::int32_t BlueprintsUsed = 0;
    /// Resource name → quantity, one entry per stock container, in the treasury's order.
    CountsByName Resources;
    /// Resource name → construction discount.
    CountsByName ConstructionDiscounts;

    template <class V>
    void Fields(V& v) {
        v("Peons", Peons);
        v("PeonsForGatheringOnly", PeonsForGatheringOnly);
        v("PeonsForBuildingOnly", PeonsForBuildingOnly);
        v("PeonsForConstructionOnly", PeonsForConstructionOnly);
        v("VictoryPoints", VictoryPoints);
        v("BlueprintsUsed", BlueprintsUsed);
        v("Resources", Resources);
        v("ConstructionDiscounts", ConstructionDiscounts);
    }

    bool operator==(const TreasurySaveData&) const = default;
};

}  // namespace rh
