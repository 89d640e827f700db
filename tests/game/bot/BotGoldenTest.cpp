#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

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

std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GoldenRun {
    std::string line;
    std::string save;
};

/// One bot game on the shipped content, as `rollhaven --headless --bot random --games 1
/// --seed SEED --instant-roll [--bot-actions N]` plays it.
GoldenRun PlayBot(std::uint64_t seed, std::int64_t maxActions) {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems::AddTo(engine);
    test::TempFolder folder;
    const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
    EXPECT_TRUE(faults.empty()) << faults.front().ToString();
    GameSaveManager saves{engine, folder.Path()};
    GamePlayController::Instance(engine)->instantRollEnabled = true;
    BotOptions options;
    options.seed = seed;
    options.maxActions = maxActions;
    const auto results = RandomBot(engine).Run(options);
    GoldenRun run;
    if (!results.empty()) run.line = RandomBot::FormatGame(1, results.front());
    run.save = ReadFile(saves.GameSavePath());
    return run;
}

// A seed is a replay: the same seed must give the same game on every compiler, standard
// library and platform, and from one build to the next unless a change means to alter games.
// This pins a whole game's line and, for a game stopped mid-way, its line and the FNV-1a 64
// digest of the save left behind.
//
// When a change alters games on purpose (new rules, new content, another use of the random
// generator), regenerate: run this test, which prints the actual values in its failure
// messages, check that the difference is the intended one (e.g. with
//   rollhaven --headless --bot random --games 1 --seed 21 --instant-roll --bot-actions 160
//   --data-dir DIR
// before and after the change, comparing the lines and the saves in DIR), then paste the new
// values here.
TEST(BotGolden, SeededGamesReplayExactly) {
    const GoldenRun whole = PlayBot(17, -1);
    EXPECT_EQ(whole.line,
              "game 1 set 0 seed 17 score 14 rounds 8 actions 567 undos 4 harvest 12 construct 8 build 4 "
              "storage 3 shape 1 token 7 ability 0");
    EXPECT_TRUE(whole.save.empty()) << "a finished game leaves no save";

    const GoldenRun stopped = PlayBot(21, 160);
    EXPECT_EQ(stopped.line,
              "game 1 set 0 seed 21 stopped rounds 2 actions 160 undos 3 harvest 0 construct 3 build 0 "
              "storage 3 shape 0 token 3 ability 0");
    ASSERT_FALSE(stopped.save.empty());
    EXPECT_EQ(Fnv1a64(stopped.save), 11805891417472094817ull) << stopped.save;
}

}  // namespace
}  // namespace rh
