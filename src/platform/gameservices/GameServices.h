#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rh {

/// The platform's game services: achievements by name and leaderboards by name. A phone's kit
/// keeps them on its servers; the desktop keeps them in the data folder (LocalGameServices).
/// Every report made before the services are initialised is dropped.
class GameServices {
public:
    /// What the services hold for one achievement.
    struct AchievementRecord {
        std::string name;
        /// Percent reached, 0 to 100.
        double progress = 0.0;
        bool unlocked = false;
        /// When it was unlocked (or last advanced while locked), UTC, "YYYY-MM-DD hh:mm:ss".
        std::string date;
    };
    /// One score reported to a leaderboard.
    struct LeaderboardEntry {
        std::int64_t score = 0;
        std::string date;
    };

    virtual ~GameServices() = default;

    virtual bool IsInitialised() const = 0;
    /// Starts the services; a second call does nothing. The answer may come later.
    virtual void Initialise() = 0;
    /// Unlocks an achievement; done (optional) hears whether it was accepted.
    virtual void UnlockAchievement(const std::string& name, std::function<void(bool)> done) = 0;
    /// Advances an achievement by percent (unlocked at 100).
    virtual void ReportProgress(const std::string& name, double percent) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard) = 0;

    /// What the services know, for the menu's panels: achievements in name order, a board's
    /// entries best first.
    virtual std::vector<AchievementRecord> Achievements() const = 0;
    virtual std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboard) const = 0;
};

}  // namespace rh
