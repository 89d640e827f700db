/*
 * Passes unlocks, progress and scores on to GameServices, with Ready as the gate in front of each
 * report. Building events arrive through the AchievementEvents interface and go to
 * AchievementTester, which looks the config up through Instance and calls back into
 * ReportProgress.
 */
#include "progression/AchievementsConfig.h"

#include "persistence/ProfilesManager.h"
#include "platform/gameservices/GameServices.h"
#include "platform/scene/SceneService.h"
#include "progression/AchievementTester.h"

namespace rh {

AchievementsConfig* AchievementsConfig::Instance(Engine& engine) { return SceneService<AchievementsConfig>(engine); }

void AchievementsConfig::Awake() {
    // Registered under both types, so code that knows just the AchievementEvents interface can
    // reach it; OnDestroy has to withdraw the same two.
    Services().Provide<AchievementsConfig>(this, Object().Ref());
    Services().Provide<AchievementEvents>(this, Object().Ref());
}

void AchievementsConfig::OnDestroy() {
    Services().Withdraw<AchievementsConfig>(this);
    Services().Withdraw<AchievementEvents>(this);
}

// Looked up afresh for each report, so services that initialise later are used from then on.
// Reports made before that are not queued.
GameServices* AchievementsConfig::Ready() const {
    GameServices* services = Service<GameServices>();
    return services && services->IsInitialised() ? services : nullptr;
}

void AchievementsConfig::Unlock(const std::string& achievementName) {
    if (GameServices* services = Ready()) services->UnlockAchievement(achievementName, [](bool) {});
}

void AchievementsConfig::ReportProgress(const std::string& achievementName, double progress) {
    if (GameServices* services = Ready()) services->ReportProgress(achievementName, progress);
}

void AchievementsConfig::ReportScore(std::int64_t score, const std::string& leaderboardName) {
    if (GameServices* services = Ready()) services->ReportScore(score, leaderboardName);
}

// The handler looks the config up on each rise, so the config need not exist when this connects.
// The engine is captured by reference and must outlive the connection.
int AchievementsConfig::ReportGlobalScoreRises(Engine& engine, ProfilesManager& profiles) {
    return profiles.OnGlobalScoreRaised.Connect([&engine](std::int32_t sum) {
        if (AchievementsConfig* config = Instance(engine)) config->ReportScore(sum, kLeaderboard);
    });
}

void AchievementsConfig::OnBuildingBuilt() { AchievementTester::OnBuildingBuilt(GetEngine()); }

void AchievementsConfig::OnBuildingAbilityResourceGain(const std::string& resourceName, std::int32_t quantity) {
    AchievementTester::OnBuildingAbilityResourceGain(GetEngine(), resourceName, quantity);
}

}  // namespace rh
