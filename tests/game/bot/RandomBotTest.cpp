#include <gtest/gtest.h>

#include "game/ShippedGameLoader.h"
#include "game/GamePlayController.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/app/StandardSystems.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "shell/GameTypes.h"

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

}  // namespace
}  // namespace rh
