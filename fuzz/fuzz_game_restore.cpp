// Arbitrary bytes as the saved game, resumed by the running game: the shipped content's start
// and game scenes in a headless engine with the app's systems, the bytes stored as the game's
// save, then a seeded random player presses Resume and plays a few actions on from whatever
// the save restored (the empire's Restore, the roller's, the treasury's ...). Bytes that the
// save reader refuses are skipped (fuzz_game_save covers the reader): a save that parses may
// be refused by the game, but must never crash, hang or corrupt it.
//
// The save is kept in a memory store (read back through the same reader a file is, with no
// disk in the way); a new store for each input, so saves set aside by earlier inputs do not
// pile up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/GameSaveFile.h"
#include "game/GameTypes.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/assets/ContentFault.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "shell/MainMenu.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

/// The game, loaded once: every input is resumed in the same running game, as a player who
/// resumes again and again would.
struct Game {
    rh::ComponentRegistry registry;
    rh::ContentLoader content{registry};
    rh::Engine engine;
    std::optional<rh::GameSaveManager> saves;

    Game() {
        rh::StandardSystems::AddTo(engine);
        rh::RegisterEngineTypes(registry);
        rh::RegisterGameTypes(registry);
        rh::ContentFaults faults;
        content.Load(ROLLHAVEN_FUZZ_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        rh::GamePlayController* game = rh::GamePlayController::Instance(engine);
        if (!faults.empty() || !game) {
            for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.ToString().c_str());
            std::fprintf(stderr, "the shipped game did not load\n");
            std::abort();
        }
        saves.emplace(engine, rh::GameSaveStore::Memory);
        game->instantRollEnabled = true;
        for (int i = 0; i < 10; ++i) engine.Tick(kStep);
    }
};

Game& TheGame() {
    static Game* game = new Game();  // never freed: the fuzzer ends the process
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rh::Log::SetEchoToStderr(false);  // refused saves warn on every input; keep the output readable
    TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        (void)rh::GameSaveFile::Deserialize(bytes);
    } catch (const std::exception&) {
        return 0;
    }
    Game& game = TheGame();
    // Only this save in the store (the previous input's, and what it set aside, go with the
    // old store).
    game.saves.reset();
    game.saves.emplace(game.engine, rh::GameSaveStore::Memory);
    if (!game.saves->GameSaveNow(std::string(bytes))) {
        std::fprintf(stderr, "the memory store did not take the save\n");
        std::abort();
    }
    // The menu shows Resume for a save that was there when it was enabled, as after a restart
    // of the app: enable it again now that this one is.
    if (rh::GameController* menu = rh::GameController::Instance(game.engine)) {
        menu->SetEnabled(false);
        menu->SetEnabled(true);
    }
    rh::BotOptions options;
    options.seed = size;
    options.resume = true;
    options.maxActions = 12;
    options.maxFramesPerGame = 1500;
    (void)rh::RandomBot(game.engine).Run(options);
    // Back to the menu for the next input, as closing and starting the app would be: a save
    // that left the game stuck (no stage runs) must not leave every later input stuck too.
    if (rh::GamePlayController* play = rh::GamePlayController::Instance(game.engine);
        play && play->Object().ActiveSelf())
        play->GameExit(false);
    for (int i = 0; i < 600 && !rh::MainMenu::Shown(game.engine); ++i) game.engine.Tick(kStep);
    if (!rh::MainMenu::Shown(game.engine)) {
        std::fprintf(stderr, "the main menu did not come back after leaving the resumed game\n");
        std::abort();
    }
    return 0;
}
