// Arbitrary bytes as the saved game, resumed by the running game: the shipped content's start
// and game scenes in a headless engine with the app's systems, the bytes written where the
// game keeps its save, then a seeded random player presses Resume and plays a few actions on
// from whatever the save restored (the empire's Restore, the roller's, the treasury's ...).
// Bytes that the save reader refuses are skipped (fuzz_game_save covers the reader): a save
// that parses may be refused by the game, but must never crash, hang or corrupt it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/bot/RandomBot.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/assets/ContentFault.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"
#include "shell/StartPanel.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

/// The game, loaded once: every input is resumed in the same running game, as a player who
/// resumes again and again would.
struct Game {
    rh::ComponentRegistry registry;
    rh::ContentLoader content{registry};
    rh::Engine engine;
    std::filesystem::path folder;

    Game() {
        rh::StandardSystems::AddTo(engine);
        rh::RegisterEngineTypes(registry);
        rh::RegisterGameTypes(registry);
        rh::ContentFaults faults;
        content.Load(ROLLHAVEN_FUZZ_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        if (!faults.empty() || !rh::GamePlayController::Instance()) {
            for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.ToString().c_str());
            std::abort();
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "rollhaven-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        rh::GameSaveManager::SetDataFolder(folder);
        rh::GamePlayController::instantRollEnabled = true;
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
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(TheGame().folder, ec);
    });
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
    // Leave only this save in the folder (a broken one is set aside beside it).
    for (const auto& entry : std::filesystem::directory_iterator(game.folder))
        std::filesystem::remove_all(entry.path());
    {
        std::ofstream out(rh::GameSaveManager::GameSavePath(), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The start panel shows Resume for a save that was there when it was enabled, as after a
    // restart of the app: enable it again now that this one is.
    if (rh::GameController* menu = rh::GameController::Instance()) {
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
    if (rh::GamePlayController* play = rh::GamePlayController::Instance();
        play && play->Object().ActiveSelf())
        play->GameExit(false);
    for (int i = 0; i < 600 && !rh::StartPanel::Shown(); ++i) game.engine.Tick(kStep);
    if (!rh::StartPanel::Shown()) {
        std::fprintf(stderr, "the start panel did not come back after leaving the resumed game\n");
        std::abort();
    }
    return 0;
}
