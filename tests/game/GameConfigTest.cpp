/*
 * Checks how a score turns into stars and into a rank title, using thresholds set by each test and
 * a small English table that supplies the titles. The cases sit on and just beside the thresholds,
 * where a wrong comparison would show.
 */
#include <gtest/gtest.h>

#include "game/GameConfig.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"
#include "shell/AppText.h"

namespace rh {

class GameConfigTest : public ::testing::Test {
protected:
    GameConfigTest() {
        table_.AddLanguage({"en", "English"}, {{"r0", "Wanderer"}, {"r40", "Settler"}, {"r60", "Elder"}, {"r80", "Lord"}});
        engine_.Services().Provide<LocalizationTable>(&table_);
        config_ = &engine_.CreateObject("Config").AddComponent<GameConfig>();
    }

    // Declared before the engine, which holds a pointer to it, so it is destroyed after the
    // engine.
    LocalizationTable table_;
    Engine engine_;
    GameConfig* config_ = nullptr;
};

TEST_F(GameConfigTest, StarsCountTheThresholdsReached) {
    config_->Stars = {40, 60, 80};
    EXPECT_EQ(config_->GetStars(60), 2);
    // A threshold counts when the score equals it: 40 gives one star, 39 none, and 79 passes 40
    // and 60 but not 80.
    const std::pair<int, int> cases[] = {{0, 0}, {39, 0}, {40, 1}, {79, 2}, {80, 3}, {500, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(config_->GetStars(score), stars) << score;
    config_->Stars = {80, 40, 60, 40};  // any order; each entry counts once
    EXPECT_EQ(config_->GetStars(60), 3);
    EXPECT_EQ(GameConfig::Instance(engine_), config_);
}

TEST_F(GameConfigTest, RankIsTheHighestThresholdReachedElseTheKeyZeroTitle) {
    config_->Ranks = {{40, "r40"}, {60, "r60"}, {80, "r80"}, {0, "r0"}};
    const std::pair<int, const char*> cases[] = {
        {0, "Wanderer"}, {39, "Wanderer"}, {40, "Settler"}, {60, "Elder"}, {79, "Elder"}, {80, "Lord"}, {999, "Lord"}};
    for (auto [score, title] : cases) EXPECT_EQ(config_->GetRank(score), title) << score;

    config_->Ranks = {{40, "r40"}, {60, "r60"}};
    EXPECT_EQ(config_->GetRank(10), "") << "no key-0 title";
    // 61 reaches both 40 and 60; the higher one gives the title.
    EXPECT_EQ(config_->GetRank(61), "Elder");

    // An entry of key 0 before positive ones ends the walk there.
    config_->Ranks = {{0, "r0"}, {40, "r40"}};
    EXPECT_EQ(config_->GetRank(50), "Wanderer");
}

}  // namespace rh
