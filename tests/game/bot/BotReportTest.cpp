/*
 * Runs four seeded bot games that rotate through the village sets with a BotReport attached, then
 * compares the report's JSON with the results the run handed back. The totals are reached by two
 * routes, the per-game results and the report's own counters, so a game missed or counted twice by
 * either one shows up. At the end the report is written to disk, once to a path that works and
 * once to a path that fails.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ShippedGameLoader.h"
#include "game/GamePlayController.h"
#include "game/bot/BotReport.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

// `--set all --report FILE`: game K plays set (K-1) mod (number of sets), and the report
// counts the games, their scores, the abilities that acted, the buildings built and the
// tokens claimed, agreeing with the games' own lines.
TEST(BotReport, ASetRotationIsReportedGameByGame) {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems::AddTo(engine);
    test::TempFolder folder;
    const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    GameSaveManager saves{engine, folder.Path()};
    GamePlayController* game = GamePlayController::Instance(engine);
    game->instantRollEnabled = true;

    BotReport report;
    BotOptions options;
    options.games = 4;
    options.seed = 30;
    options.villageSetRotation = game->VillageSetIds();
    // With a single set the modulo below would give index 0 for each game, and the rotation would
    // go unchecked.
    ASSERT_GE(options.villageSetRotation.size(), 2u);
    // The options hold only a pointer, so the report has to outlive the run that fills it.
    options.report = &report;
    const auto results = RandomBot(engine).Run(options);
    ASSERT_EQ(results.size(), 4u);
    std::int64_t abilities = 0;
    for (std::size_t k = 0; k < results.size(); ++k) {
        EXPECT_TRUE(results[k].finished);
        // With two sets the four games play indices 0, 1, 0, 1; with three they play 0, 1, 2, 0.
        EXPECT_EQ(results[k].villageSetId, options.villageSetRotation[k % options.villageSetRotation.size()]);
        abilities += results[k].abilities;
    }
    const nlohmann::json json = ParseJson(report.Json(engine));
    EXPECT_EQ(json.at("games"), 4);
    ASSERT_EQ(json.at("scores").size(), 4u);
    for (std::size_t k = 0; k < results.size(); ++k) EXPECT_EQ(json.at("scores")[k], results[k].score);
    std::int64_t acted = 0;
    for (const auto& [type, count] : json.at("acted").items()) acted += count.get<std::int64_t>();
    EXPECT_EQ(acted, abilities) << "the lines' ability counts add up to the report's";
    EXPECT_GT(acted, 0) << "the second set's buildings act";
    EXPECT_TRUE(json.at("built").is_object());
    std::int64_t claimed = 0;
    for (const auto& [name, count] : json.at("tokens").items()) claimed += count.get<std::int64_t>();
    EXPECT_GT(claimed, 0);

    const auto path = folder.Path() / "report.json";
    std::string error;
    ASSERT_TRUE(report.Write(engine, path.string(), &error)) << error;
    // Nothing creates the "missing" folder, so the file can't be opened there; the failure comes
    // back as false plus a message.
    EXPECT_FALSE(report.Write(engine, (folder.Path() / "missing" / "r.json").string(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace rh
