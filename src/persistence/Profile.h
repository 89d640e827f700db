#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "persistence/ProfileData.h"

namespace rh {

class PersistentStores;
class ProfilesManager;

/// One player profile: its record (nothing until it is loaded or created) and the changes a
/// game makes to it. Every change that the player would miss is saved at once: locally, and to
/// the cloud after a game's start and end, an unlock and a rename.
///
/// A profile file that exists but cannot be read is never overwritten: Start keeps it aside
/// ("profile.sav.broken", numbered when taken) and only then lets a new profile be created; if
/// it cannot be moved, creation is refused for the run.
class Profile {
public:
    /// The configuration of a profile (scene values in the original setting).
    struct Settings {
        std::int32_t id = 0;
        /// Whether the profile is read from and written to the profile file.
        bool isPersisted = true;
        /// The nick of a profile created without one.
        std::string nick = "Empire";
        std::int32_t StarsOnStart = 0;
    };

    Profile(ProfilesManager& manager, PersistentStores* stores, Settings settings);

    const Settings& Config() const { return settings_; }
    std::int32_t Id() const { return settings_.id; }
    bool IsCreated() const { return isCreated_; }
    const std::optional<ProfileData>& Data() const { return data_; }

    const std::string& Nick() const;
    std::int32_t Stars() const { return data_ ? data_->Stars : 0; }
    std::int32_t GlobalScore() const { return data_ ? data_->GlobalScore : 0; }
    std::int32_t GamesPlayed() const { return data_ ? data_->GamesPlayed : 0; }
    std::int32_t GamesWon() const { return data_ ? data_->GamesWon : 0; }

    /// The start-up load: the profile file (when persisted), its progress merged with the
    /// village-set library; then the change event.
    void Start();
    /// A new default record with the nick, saved locally; the profile becomes created. False
    /// (nothing written) while an unreadable profile file could not be kept aside.
    bool CreateBlank();
    bool CreateBlank(const std::string& nick);
    /// Writes the record (when persisted; local only or also to the cloud), then raises the
    /// change event in every case.
    void Save(bool localOnly);
    void GameStarted();
    void GameEnded(bool isWon);
    void StarsEarn(std::int32_t stars);
    /// Never leaves the stars below 0.
    void StarsSink(std::int32_t stars);
    /// The progress of a village set; nullptr (logged) for a set the profile does not hold.
    VillageSetProgress* GetProgress(std::int32_t villageSetId);
    /// Sets whose 6 buildings are all unlocked.
    std::int32_t GetVillagesUnlockedNumber() const;
    /// Sums the high scores into GlobalScore; a rise is reported (ProfilesManager's
    /// OnGlobalScoreRaised). No save.
    void GlobalScoreCalculate();
    /// Asks for the cloud profile; callback gets it, or nothing.
    void CloudSaveTest(std::function<void(std::optional<ProfileData>)> callback);
    /// Takes newData over (the cloud prompt), merges its progress with the library, saves
    /// locally only.
    void ProfileDataApply(const ProfileData& newData);
    /// The rename panel's accept: an empty nick is refused; else the nick is set and saved
    /// locally and to the cloud.
    bool Rename(const std::string& nick);

    /// The game summary's count for a finished game on a set: the set's game count and high
    /// score (the global score with it), the stars, then GameEnded(true). Returns the set's
    /// high score before this game.
    std::int32_t GameSummaryCount(std::int32_t villageSetId, std::int32_t victoryPoints, std::int32_t stars);
    /// Spends price stars on a village set and unlocks all its buildings, saved locally and to
    /// the cloud. False, changing nothing, with too few stars or a set the profile lacks.
    bool VillageUnlock(std::int32_t villageSetId, std::int32_t price);

    /// Where an unreadable profile file was kept at start, when that happened.
    const std::optional<std::string>& BrokenFileKeptAs() const { return brokenKeptAs_; }
    /// An unreadable profile file is still in place (it could not be moved): no new profile.
    bool IsCreationBlocked() const { return creationBlocked_; }

private:
    ProfileData GenerateDefaultData() const;

    ProfilesManager& manager_;
    PersistentStores* stores_;
    Settings settings_;
    bool isCreated_ = false;
    bool creationBlocked_ = false;
    std::optional<ProfileData> data_;
    std::optional<std::string> brokenKeptAs_;
};

}  // namespace rh
