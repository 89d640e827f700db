/*
 * Keeps the counts and unlock flags of one village set consistent. A flag list of any length may
 * arrive from storage, so writers bring it to full length first and the reader treats a missing
 * flag as locked.
 */
#include "persistence/VillageSetProgress.h"

#include <algorithm>

namespace rh {

void VillageSetProgress::ResetToDefault(std::int32_t villageSetId) {
    VillageSetId = villageSetId;
    GamesPlayed = 0;
    HighScore = 0;
    BuildingUnlockStatus.assign(BuildingsNumber, false);
}

void VillageSetProgress::SetInfo(const VillageSetProgress& other) {
    VillageSetId = other.VillageSetId;
    GamesPlayed = other.GamesPlayed;
    HighScore = other.HighScore;
    BuildingUnlockStatus = other.BuildingUnlockStatus;
    Normalize();
}

void VillageSetProgress::BuildingUnlock(std::int32_t buildingId) {
    // A loaded list can be shorter than six flags; without this, writing flag 5 into a list of
    // three would run past its end.
    Normalize();
    if (buildingId >= 0 && buildingId < BuildingsNumber) BuildingUnlockStatus[static_cast<std::size_t>(buildingId)] = true;
}

bool VillageSetProgress::BuildingUnlocked(std::int32_t buildingId) const {
    if (buildingId < 0 || buildingId >= BuildingsNumber) return false;
    const auto index = static_cast<std::size_t>(buildingId);
    // This method is const and cannot lengthen the list, so it tests the index against the real
    // size.
    return index < BuildingUnlockStatus.size() && BuildingUnlockStatus[index];
}

void VillageSetProgress::AllBuldingsUnlock() { BuildingUnlockStatus.assign(BuildingsNumber, true); }

std::int32_t VillageSetProgress::BuildingsUnlockedNumber() const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < BuildingsNumber; ++i) count += BuildingUnlocked(i) ? 1 : 0;
    return count;
}

bool VillageSetProgress::GameCount(std::int32_t victoryPoints) {
    ++GamesPlayed;
    // With a high score of 40, a game of 40 points is still counted as played but returns false;
    // 41 is stored and returns true.
    if (victoryPoints <= HighScore) return false;
    HighScore = victoryPoints;
    return true;
}

void VillageSetProgress::Normalize() { BuildingUnlockStatus.resize(BuildingsNumber, false); }

}  // namespace rh
