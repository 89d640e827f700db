#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServices.h"
#include "platform/storage/FileStore.h"

namespace rh {

/// The game services of a desktop: achievements and leaderboard entries kept in one JSON file
/// of the data folder ("achievements.json"), rewritten atomically (FileStore) after every
/// change that changes something. Progress reports add up and unlock the achievement at 100;
/// an achievement once unlocked keeps its first date. A leaderboard keeps every distinct
/// score reported, best first, with the date of its first report, at most kMaxEntries.
///
/// Initialise reads the file; a file that does not read is kept aside ("achievements.json.
/// broken", numbered) and the services start empty, so nothing earned is overwritten. A write
/// that fails is logged; what is in memory stays and is written with the next change.
class LocalGameServices : public GameServices {
public:
    static constexpr const char* kFileName = "achievements.json";
    static constexpr std::size_t kMaxEntries = 100;

    /// now: the date stamp of a change (UTC "YYYY-MM-DD hh:mm:ss" from the system clock when
    /// not given; tests give their own).
    explicit LocalGameServices(std::filesystem::path dataFolder, std::function<std::string()> now = {});

    /// From now on nothing is read from or written to the file (runs that write nothing to the
    /// data folder): the achievements and scores live in memory for the run. Call it before
    /// Initialise: the run starts with none.
    void KeepInMemory() { inMemory_ = true; }
    bool InMemory() const { return inMemory_; }

    bool IsInitialised() const override { return initialised_; }
    void Initialise() override;
    void UnlockAchievement(const std::string& name, std::function<void(bool)> done) override;
    void ReportProgress(const std::string& name, double percent) override;
    void ReportScore(std::int64_t score, const std::string& leaderboard) override;
    std::vector<AchievementRecord> Achievements() const override;
    std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboard) const override;

    /// Where an unreadable file was kept at Initialise, when that happened.
    const std::optional<std::string>& BrokenFileKeptAs() const { return brokenKeptAs_; }

    static std::string SystemNow();

private:
    void Load();
    bool Write() const;

    FileStore files_;
    std::function<std::string()> now_;
    bool initialised_ = false;
    bool inMemory_ = false;
    std::map<std::string, AchievementRecord> achievements_;
    std::map<std::string, std::vector<LeaderboardEntry>> boards_;
    std::optional<std::string> brokenKeptAs_;
};

}  // namespace rh
