#pragma once

#include <cstdint>
#include <vector>

namespace rh {

/// The player's progress on one village set, stored in the profile file (inside
/// ProfileData's progressInfo, one element per set).
struct VillageSetProgress {
    static constexpr const char* kTypeName = "VillageSetProgress";
    /// Every set has this many unlockable buildings, numbered from 0. Not stored.
    static constexpr std::int32_t BuildingsNumber = 6;

    std::int32_t VillageSetId = 0;
    /// Games finished on this set.
    std::int32_t GamesPlayed = 0;
    /// Best victory points on this set.
    std::int32_t HighScore = 0;
    /// Unlock flag per building; always BuildingsNumber long once read (see Normalize).
    std::vector<bool> BuildingUnlockStatus = std::vector<bool>(BuildingsNumber, false);

    template <class V>
    void Fields(V& v) {
        v("VillageSetId", VillageSetId);
        v("GamesPlayed", GamesPlayed);
        v("HighScore", HighScore);
        v("BuildingUnlockStatus", BuildingUnlockStatus);
    }

    void ResetToDefault(std::int32_t villageSetId);
    /// Copies the id, the counts and the flags of other.
    void SetInfo(const VillageSetProgress& other);
    /// buildingId outside 0..5 is ignored (no building has it).
    void BuildingUnlock(std::int32_t buildingId);
    bool BuildingUnlocked(std::int32_t buildingId) const;
    void AllBuldingsUnlock();
    std::int32_t BuildingsUnlockedNumber() const;
    bool AllBuildingUnlocked() const { return BuildingsUnlockedNumber() == BuildingsNumber; }
    /// Records a finished game: one more game, and the high score raised when victoryPoints
    /// beats it (a tie does not). True when the high score rose, so the profile recomputes its
    /// global score.
    bool GameCount(std::int32_t victoryPoints);
    /// A stored flag list of another length (not written by this program) reads as locked
    /// for missing flags; extra flags are dropped.
    void Normalize();

    bool operator==(const VillageSetProgress&) const = default;
};

}  // namespace rh
