#include "game/GameplaySaveData.h"

#include <gtest/gtest.h>

#include "persistence/AppConfig.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

TEST(GameplaySaveData, CreateStampsTheConfiguredVersion) {
    Engine engine;
    EXPECT_EQ(GameplaySaveData::Create().Version, 1);
    EXPECT_EQ(GameplaySaveData::Create(AppConfig::Of(engine)).Version, 1);
    engine.CreateObject("Config").AddComponent<AppConfig>().gameSaveFileVersion = 7;
    const GameplaySaveData data = GameplaySaveData::Create(AppConfig::Of(engine));
    EXPECT_EQ(data.Version, 7);
    // Everything else starts as a new game's record.
    EXPECT_EQ(data.GameControlData.GameStage, GameStage::Init);
    EXPECT_EQ(data.GameTutirialData.currentStep, -1);
    EXPECT_TRUE(data.DiceRollerData.Dice.empty());
    EXPECT_TRUE(data.tokensInGame.empty());
    EXPECT_FALSE(data.EmpireData.randomizedTokens.has_value());
    // A record made without Create carries no version any configuration accepts.
    EXPECT_EQ(GameplaySaveData{}.Version, 0);
}

}  // namespace
}  // namespace rh
