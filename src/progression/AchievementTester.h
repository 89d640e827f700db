#pragma once

#include <cstdint>
#include <string>

namespace rh {

class ConstructionsController;
class Engine;
class ProfilesManager;

/// Decides which achievement a game event unlocks or advances, and reports it through the
/// game's AchievementsConfig (nothing without one, or while the game services are not
/// initialised). Every report repeats on each qualifying event; the services keep the state.
class AchievementTester {
public:
    static constexpr const char* kAllVillages = "qtbn1";
    static constexpr const char* kBuilder = "qbtn2";
    static constexpr const char* kApples = "qbtn3";
    static constexpr const char* kWood = "qbtn4";
    static constexpr const char* kStone = "qbtn5";
    static constexpr const char* kHundredPoints = "qbtn6";
    static constexpr const char* kRows[3] = {"qbtn7", "qbtn8", "qbtn9"};
    static constexpr const char* kBridges = "qbtn10";
    static constexpr std::int32_t kHundredPointsScore = 100;
    /// The construction row each of kRows tests, counted from 0: a row of its own each.
    static constexpr std::int32_t kRowTested[3] = {0, 1, 2};
    /// Percent that one building built advances kBuilder.
    static constexpr double kBuildingBuiltProgress = 0.1;

    /// After a village set was unlocked and the profile saved: every set of the library open.
    static void OnVillageUnlock(Engine& engine, const ProfilesManager& profiles);
    static void OnBuildingBuilt(Engine& engine);
    /// Apple, Wood and Stone advance their achievement by 100 / quantity (in single
    /// precision); a quantity of 0 and any other resource report nothing.
    static void OnBuildingAbilityResourceGain(Engine& engine, const std::string& resourceName, std::int32_t quantity);
    static void OnGameSummary(Engine& engine, std::int32_t victoryPoints);
    /// At every round's end, the last included: the three row tests in order, then the bridges.
    static void OnRoundEnd(Engine& engine, const ConstructionsController* constructions);

    /// The achievement a resource's gains advance; empty for the others.
    static std::string ResourceAchievement(const std::string& resourceName);
    /// Whether every library set of the profile is open (false without a profile).
    static bool AllVillagesOpen(const ProfilesManager& profiles);
};

}  // namespace rh
