/*
 * Keeps one player's record in memory, applies the game's events to it and passes it to the
 * stores. Start has to run first: it loads the record or makes a default one, and leaves data_
 * empty when a persisted profile could not be loaded, until CreateBlank or ProfileDataApply fills
 * it. Methods that work on the record therefore test data_ first. Changes reach the file through
 * Save, which also triggers the manager's refresh.
 */
#include "persistence/Profile.h"

#include <algorithm>

#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "platform/log/Log.h"

namespace rh {

// From here on isPersisted implies a non-null stores_; Start and Save rely on that and do not test
// the pointer.
Profile::Profile(ProfilesManager& manager, PersistentStores* stores, Settings settings)
    : manager_(manager), stores_(stores), settings_(std::move(settings)) {
    // A persisted profile needs somewhere to persist.
    if (!stores_) settings_.isPersisted = false;
}

const std::string& Profile::Nick() const {
    // The result is a reference, so the empty name must be an object that outlives the call.
    static const std::string none;
    return data_ ? data_->Nick : none;
}

ProfileData Profile::GenerateDefaultData() const {
    ProfileData data;
    data.Nick = settings_.nick;
    data.Stars = settings_.StarsOnStart;
    data.progressInfo = ProfileData::GenerateDefaultProgressInfo(manager_.VillageSetIds());
    // The library's first set is open from the start.
    if (!data.progressInfo.empty()) data.progressInfo.front().AllBuldingsUnlock();
    return data;
}

void Profile::Start() {
    isCreated_ = false;
    data_ = GenerateDefaultData();
    if (settings_.isPersisted) {
        std::optional<ProfileData> loaded;
        isCreated_ = stores_->ProfileLocalLoad(loaded);
        // Replaces the default record even when loading failed, which leaves data_ empty and not a
        // default that could be taken for the player's own.
        data_ = std::move(loaded);
        if (!isCreated_ && stores_->ProfileFileExists()) {
            // Unreadable, not absent: keep it before anything may write a new profile.
            brokenKeptAs_ = stores_->ProfileSetAside();
            creationBlocked_ = !brokenKeptAs_;
        }
    } else {
        isCreated_ = true;
    }
    // When isCreated_ is set here, data_ holds a record, either loaded or default, so it can be
    // dereferenced.
    if (isCreated_) data_->UpdateProgressInfo(manager_.VillageSetIds());
    manager_.RefreshTrigger();
}

bool Profile::CreateBlank() { return CreateBlank(settings_.nick); }

bool Profile::CreateBlank(const std::string& nick) {
    if (creationBlocked_) {
        Log::Warning("No new profile: the unreadable profile file could not be kept aside");
        return false;
    }
    data_ = GenerateDefaultData();
    data_->Nick = nick;
    // Local only, so a blank profile does not replace the cloud copy.
    Save(true);
    isCreated_ = true;
    return true;
}

void Profile::Save(bool localOnly) {
    if (settings_.isPersisted && data_) stores_->ProfileSave(*data_, localOnly);
    manager_.RefreshTrigger();
}

void Profile::GameStarted() {
    if (!data_) return;
    ++data_->GamesPlayed;
    Save(false);
}

void Profile::GameEnded(bool isWon) {
    if (!data_) return;
    if (isWon) ++data_->GamesWon;
    Save(false);
}

void Profile::StarsEarn(std::int32_t stars) {
    if (data_) data_->Stars += stars;
}

void Profile::StarsSink(std::int32_t stars) {
    // Stops at zero: 3 stars less 5 leaves 0. Like StarsEarn, this changes memory only and the
    // caller has to save.
    if (data_) data_->Stars = std::max(0, data_->Stars - stars);
}

VillageSetProgress* Profile::GetProgress(std::int32_t villageSetId) {
    if (data_) {
        for (VillageSetProgress& progress : data_->progressInfo) {
            if (progress.VillageSetId == villageSetId) return &progress;
        }
    }
    Log::Warning("The profile holds no progress for village set " + std::to_string(villageSetId));
    return nullptr;
}

std::int32_t Profile::GetVillagesUnlockedNumber() const {
    if (!data_) return 0;
    return static_cast<std::int32_t>(std::count_if(data_->progressInfo.begin(), data_->progressInfo.end(),
                                                   [](const VillageSetProgress& p) { return p.AllBuildingUnlocked(); }));
}

void Profile::GlobalScoreCalculate() {
    if (!data_) return;
    std::int32_t sum = 0;
    for (const VillageSetProgress& progress : data_->progressInfo) sum += progress.HighScore;
    // Emitted only on a rise, and before the field is set: with 50 stored and high scores of 30
    // and 40, listeners are given 70 while GlobalScore still reads 50.
    if (data_->GlobalScore < sum) manager_.OnGlobalScoreRaised.Emit(sum);
    data_->GlobalScore = sum;
}

void Profile::CloudSaveTest(std::function<void(std::optional<ProfileData>)> callback) {
    if (!stores_) {
        callback(std::nullopt);
        return;
    }
    stores_->CloudProfileLoad(std::move(callback));
}

void Profile::ProfileDataApply(const ProfileData& newData) {
    data_ = newData;
    // The record may come from an installation with other village sets, so its progress is matched
    // to the current ones before it is saved.
    data_->UpdateProgressInfo(manager_.VillageSetIds());
    isCreated_ = true;
    Save(true);
}

bool Profile::Rename(const std::string& nick) {
    if (nick.empty() || !data_) return false;
    data_->Nick = nick;
    Save(false);
    return true;
}

std::int32_t Profile::GameSummaryCount(std::int32_t villageSetId, std::int32_t victoryPoints, std::int32_t stars) {
    std::int32_t highScore = 0;
    if (VillageSetProgress* progress = GetProgress(villageSetId)) {
        // Read before the new points are counted, because the caller gets the high score as it
        // stood before this game.
        highScore = progress->HighScore;
        if (progress->GameCount(victoryPoints)) GlobalScoreCalculate();
    }
    StarsEarn(stars);
    // Its save writes the progress, the score and the stars together, so nothing above needs to
    // save.
    GameEnded(true);
    return highScore;
}

bool Profile::VillageUnlock(std::int32_t villageSetId, std::int32_t price) {
    if (!data_ || data_->Stars < price) return false;
    // Looked up before paying, so an unknown village set costs no stars. A price equal to the
    // balance is accepted and leaves 0.
    VillageSetProgress* progress = GetProgress(villageSetId);
    if (!progress) return false;
    StarsSink(price);
    progress->AllBuldingsUnlock();
    Save(false);
    return true;
}

}  // namespace rh
