#include <gtest/gtest.h>

#include <optional>

#include "game/ShippedGameLoader.h"
#include "game/GamePlayController.h"
#include "game/EmpireStage.h"
#include "game/GameStage.h"
#include "game/bot/RandomBot.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/app/StandardSystems.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "game/GameTypes.h"

namespace rh {
namespace {

// The shipped sheet played by the random bot, as `--games 50 --seed 11 --instant-roll` plays
// it: every game harvests, pays construction boxes and scores; most pay building boxes and
// some fill storage boxes in a building's popup.
TEST(RandomBot, EveryGameHarvestsConstructsAndScores) {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems::AddTo(engine);
    ContentFaults faults;
    test::TempFolder folder;
    faults = test::LoadShippedGame(registry, content, engine);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    GameSaveManager saves{engine, folder.Path()};
    GamePlayController::Instance(engine)->instantRollEnabled = true;

    BotOptions options;
    options.games = 50;
    options.seed = 11;
    const auto results = RandomBot(engine).Run(options);
    ASSERT_EQ(results.size(), 50u);
    int building = 0, storing = 0, shaping = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string line = RandomBot::FormatGame(static_cast<int>(i) + 1, results[i]);
        EXPECT_TRUE(results[i].finished) << line;
        EXPECT_GT(results[i].harvests, 0) << line;
        EXPECT_GT(results[i].constructions, 0) << line;
        EXPECT_GT(results[i].score, 0) << line;
        building += results[i].builds > 0 ? 1 : 0;
        storing += results[i].storages > 0 ? 1 : 0;
        shaping += results[i].shapes > 0 ? 1 : 0;
    }
    EXPECT_GT(building, 40);
    EXPECT_GT(storing, 25);
    EXPECT_GT(shaping, 40) << "shapes dragged onto the sheet in most games";
}

// The last round's outro save resumes straight into the summary: for the bot, as for a player,
// that is a finished game, not a failure to begin.
TEST(RandomBot, AResumedSaveThatGoesStraightToTheSummaryIsAFinishedGame) {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems::AddTo(engine);
    test::TempFolder folder;
    const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    GameSaveManager saves{engine, folder.Path()};
    GamePlayController::Instance(engine)->instantRollEnabled = true;

    // A save of the last round's outro, made from a real game's save.
    BotOptions stop;
    stop.maxActions = 3;
    stop.seed = 5;
    ASSERT_TRUE(RandomBot(engine).Run(stop).at(0).stopped);
    std::optional<GameplaySaveData> save;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), save));
    GamePlayController* game = GamePlayController::Instance(engine);
    save->GameControlData.RoundNumber = game->RoundsTotal - 1;
    save->GameControlData.GameStage = GameStage::EmpireExpanding;
    save->EmpireData.Stage = EmpireStage::Outro;
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), *save));

    BotOptions resume;
    resume.resume = true;
    resume.seed = 5;
    const auto results = RandomBot(engine).Run(resume);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].finished) << RandomBot::FormatGame(1, results[0]);
    EXPECT_FALSE(results[0].stopped);
    EXPECT_EQ(results[0].rounds, game->RoundsTotal);
    EXPECT_EQ(results[0].actions, 0);
}

}  // namespace
}  // namespace rh
