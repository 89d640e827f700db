#pragma once

#include <cstdint>
#include <optional>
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

namespace rh::test {

/// The shipped game with its saves kept in memory (every save still serialised and read back),
/// played by the random bot one game at a time: stopped after some actions, resumed, played on.
struct MemoryBotGame {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    TempFolder folder;
    std::optional<GameSaveManager> saves;

    MemoryBotGame() {
        StandardSystems::AddTo(engine);
        const ContentFaults faults = LoadShippedGame(registry, content, engine);
        EXPECT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, GameSaveStore::Memory, folder.Path());
        GamePlayController::Instance(engine)->instantRollEnabled = true;
    }
    std::vector<BotGameResult> Play(std::int32_t set, std::uint64_t seed, std::int64_t maxActions, bool resume) {
        BotOptions options;
        options.seed = seed;
        options.games = 1;
        options.villageSetId = set;
        options.maxActions = maxActions;
        options.resume = resume;
        return RandomBot(engine).Run(options);
    }
};

}  // namespace rh::test
