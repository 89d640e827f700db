#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "shell/AchievementEvents.h"

namespace rh {

class GameServices;
class ProfilesManager;

/// Forwards the achievements' reports to the game services of its engine (the GameServices
/// service) while they are initialised; drops them otherwise. One per game, found by search
/// on first use. It also hears the events of the folders below (AchievementEvents) and hands
/// them to AchievementTester.
class AchievementsConfig : public Component, public AchievementEvents {
public:
    /// The leaderboard of the global score.
    static constexpr const char* kLeaderboard = "EmpireScore";

    static AchievementsConfig* Instance(Engine& engine);

    /// Unlocks the achievement; the services' answer is ignored.
    void Unlock(const std::string& achievementName);
    /// Advances the achievement by progress percent.
    void ReportProgress(const std::string& achievementName, double progress);
    /// Reports a score to a leaderboard.
    void ReportScore(std::int64_t score, const std::string& leaderboardName);

    /// Makes every rise of the profiles' global score a report to kLeaderboard through the
    /// engine's AchievementsConfig. The caller owns both and disconnects (the returned id)
    /// before the profiles go, or lets them go together.
    static int ReportGlobalScoreRises(Engine& engine, ProfilesManager& profiles);

    void OnBuildingBuilt() override;
    void OnBuildingAbilityResourceGain(const std::string& resourceName, std::int32_t quantity) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameServices* Ready() const;
};

}  // namespace rh
