/*
 * Follows game events from the point where they are raised to what the local game services record.
 * A table calls the tester directly, and the other tests go through the engine's event service,
 * the village unlocks of a profile and the leaderboard. Services must be provided to the engine
 * and initialised before an event, since a report made earlier is lost. The cases share one data
 * folder, so the table deletes the saved file between its rows.
 */
#include <gtest/gtest.h>

#include "progression/AchievementTester.h"
#include "progression/ProgressionFixture.h"

namespace rh {
namespace {

class AchievementTesterTest : public test::ProgressionFixture {};

TEST_F(AchievementTesterTest, GameEventsReportTheirAchievement) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> event;
        std::string name;  // empty: nothing reported
        double progress;   // the percent reached (100 for an unlock)
    };
    // The first two rows sit on both sides of the 100 point limit, and 250 shows that passing it
    // by far still gives one entry at 100 percent. Zero wood, gold and a lower-case name must
    // leave no entry at all. The apples' percent is divided in float and then widened, because
    // 100.0 / 3.0 in double differs by more than EXPECT_DOUBLE_EQ tolerates.
    const std::vector<Case> cases = {
        {"99 points", [](Engine& e) { AchievementTester::OnGameSummary(e, 99); }, "", 0},
        {"100 points", [](Engine& e) { AchievementTester::OnGameSummary(e, 100); }, "qbtn6", 100},
        {"250 points", [](Engine& e) { AchievementTester::OnGameSummary(e, 250); }, "qbtn6", 100},
        {"a building built", [](Engine& e) { AchievementTester::OnBuildingBuilt(e); }, "qbtn2", 0.1},
        {"4 wood", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "Wood", 4); }, "qbtn4", 25},
        {"3 apples", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "Apple", 3); }, "qbtn3",
         static_cast<double>(100.0f / 3.0f)},
        {"2 stone", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "Stone", 2); }, "qbtn5", 50},
        {"0 wood", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "Wood", 0); }, "", 0},
        {"5 gold", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "Gold", 5); }, "", 0},
        {"a lower-case name", [](Engine& e) { AchievementTester::OnBuildingAbilityResourceGain(e, "wood", 1); }, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before the new services are made, or progress from the previous row could be
        // loaded and added to this one. On the first pass the file may not exist, which remove
        // accepts.
        std::filesystem::remove(data.Path() / LocalGameServices::kFileName);
        services = std::make_unique<LocalGameServices>(data.Path());
        services->Initialise();
        // The assignment above destroyed the previous services, so the engine must get the new
        // pointer before the event runs.
        engine.Services().Provide<GameServices>(services.get());
        c.event(engine);
        const auto list = services->Achievements();
        if (c.name.empty()) {
            EXPECT_TRUE(list.empty());
            // Leaves before the checks below, which index the first entry.
            continue;
        }
        // Fatal on purpose: with an empty list the reads of list[0] below would be out of range.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].name, c.name);
        EXPECT_DOUBLE_EQ(list[0].progress, c.progress);
        EXPECT_EQ(list[0].unlocked, c.progress >= 100);
        // These services are made without the fixed clock, so the date can be checked for presence
        // but not for its value.
        EXPECT_FALSE(list[0].date.empty());
    }
}

TEST_F(AchievementTesterTest, BuildingEventsFromBelowReachTheTester) {
    AchievementEvents* events = engine.Services().Find<AchievementEvents>();
    // The interface found in the engine is the configuration component itself, so code that knows
    // just AchievementEvents still reaches the tester.
    ASSERT_EQ(events, config);
    events->OnBuildingBuilt();
    events->OnBuildingBuilt();
    events->OnBuildingAbilityResourceGain("Wood", 4);
    // Progress adds up over events: one building gives 0.1 percent, two give 0.2.
    EXPECT_DOUBLE_EQ(ProgressOf("qbtn2"), 0.2);
    EXPECT_DOUBLE_EQ(ProgressOf("qbtn4"), 25);
}

TEST_F(AchievementTesterTest, OnlyTheLastLockedSetUnlocksAllVillages) {
    Profile& profile = ActiveProfile();
    // Enough for both unlocks, 10 + 15 = 25 stars, so that neither is refused for its price. Set 0
    // is open from the start.
    profile.StarsEarn(100);
    ASSERT_TRUE(profile.VillageUnlock(1, 10));
    AchievementTester::OnVillageUnlock(engine, *profiles);
    EXPECT_TRUE(Unlocked().empty()) << "set 2 is still locked";
    ASSERT_TRUE(profile.VillageUnlock(2, 15));
    AchievementTester::OnVillageUnlock(engine, *profiles);
    EXPECT_EQ(Unlocked(), std::vector<std::string>({"qtbn1"}));
}

TEST_F(AchievementTesterTest, ReportsAreDroppedWhileTheServicesAreNotInitialised) {
    // Deliberately left without Initialise while it is the engine's provider.
    LocalGameServices idle(data.Path());
    engine.Services().Provide<GameServices>(&idle);
    AchievementTester::OnGameSummary(engine, 120);
    AchievementTester::OnBuildingBuilt(engine);
    config->ReportScore(300, AchievementsConfig::kLeaderboard);
    // Initialised only after the reports, to show that they were dropped and not queued for later:
    // the lists stay empty and no file was written.
    idle.Initialise();
    EXPECT_TRUE(idle.Achievements().empty());
    EXPECT_TRUE(idle.Leaderboard(AchievementsConfig::kLeaderboard).empty());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / LocalGameServices::kFileName));
    // The idle services are a local object that ends with this test while the engine lives on, so
    // the engine is pointed back at the fixture's services.
    engine.Services().Provide<GameServices>(services.get());
}

TEST_F(AchievementTesterTest, LeaderboardHearsTheGlobalScoreOnlyWhenItRises) {
    // Called before the first game is counted, so that the rises below are heard.
    AchievementsConfig::ReportGlobalScoreRises(engine, *profiles);
    Profile& profile = ActiveProfile();
    profile.GameSummaryCount(0, 40, 0);  // new high score: 40
    profile.GameSummaryCount(0, 40, 0);  // a tie
    profile.GameSummaryCount(0, 30, 0);  // below
    profile.GameSummaryCount(1, 25, 0);  // another set's first: 65
    const auto board = services->Leaderboard(AchievementsConfig::kLeaderboard);
    // The global score is the sum of the sets' high scores: 40 after the first game, unchanged by
    // the tie and by the 30, then 40 + 25 = 65. Four games therefore give two entries.
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].score, 65);
    EXPECT_EQ(board[1].score, 40);
}

}  // namespace
}  // namespace rh
