#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GamePlayController.h"
#include "game/ShippedGameLoader.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

const char* NameOf(GameSaveStore store) {
    switch (store) {
        case GameSaveStore::Disk: return "disk";
        case GameSaveStore::Memory: return "memory";
        case GameSaveStore::None: return "none";
    }
    return "?";
}

/// The lines of a bot run on the shipped game with the given save store, with or without time
/// compression; with resumeAfter, the run stops after that many actions and a second run
/// resumes it from the store to its end.
std::vector<std::string> BotLines(GameSaveStore store, bool compress, std::uint64_t seed, int games,
                                  std::int64_t resumeAfter) {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems::AddTo(engine);
    test::TempFolder folder;
    const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
    EXPECT_TRUE(faults.empty()) << faults.front().ToString();
    GameSaveManager saves{engine, store, folder.Path()};
    GamePlayController::Instance(engine)->instantRollEnabled = true;
    BotOptions options;
    options.seed = seed;
    options.games = games;
    options.maxActions = resumeAfter;
    options.compressTime = compress;
    std::vector<std::string> lines;
    for (const BotGameResult& result : RandomBot(engine).Run(options))
        lines.push_back(RandomBot::FormatGame(static_cast<int>(lines.size()) + 1, result));
    if (resumeAfter >= 0 && store != GameSaveStore::None) {
        BotOptions resumed;
        resumed.seed = seed + 100;
        resumed.resume = true;
        resumed.compressTime = compress;
        for (const BotGameResult& result : RandomBot(engine).Run(resumed))
            lines.push_back("resumed " + RandomBot::FormatGame(1, result));
    }
    return lines;
}

// Neither the store nor time compression changes the game: a seed's lines are the same with
// saves on disk, in memory or none at all, each with and without compression; and a game
// stopped mid-way resumes from memory as from disk (the memory store serialises every save and
// reads it back).
TEST(BotSaveStores, EveryStoreWithOrWithoutCompressionPlaysTheSameGames) {
    struct Case {
        std::uint64_t seed;
        int games;
        std::int64_t resumeAfter;
    };
    const Case cases[] = {{17, 2, -1}, {21, 1, 160}};
    for (const Case& c : cases) {
        const std::vector<std::string> disk = BotLines(GameSaveStore::Disk, false, c.seed, c.games, c.resumeAfter);
        ASSERT_FALSE(disk.empty()) << "seed " << c.seed;
        if (c.resumeAfter >= 0) {
            ASSERT_EQ(disk.size(), 2u) << "seed " << c.seed << ": stopped, then resumed";
        }
        for (const GameSaveStore store : {GameSaveStore::Disk, GameSaveStore::Memory, GameSaveStore::None}) {
            for (const bool compress : {false, true}) {
                if (store == GameSaveStore::Disk && !compress) continue;  // the reference
                std::vector<std::string> expected = disk;
                // Without saves there is nothing to resume: the stopped game's line is the same.
                if (store == GameSaveStore::None && c.resumeAfter >= 0) expected.resize(1);
                EXPECT_EQ(BotLines(store, compress, c.seed, c.games, c.resumeAfter), expected)
                    << "seed " << c.seed << ", store " << NameOf(store) << (compress ? ", compressed" : "");
            }
        }
    }
}

}  // namespace
}  // namespace rh
