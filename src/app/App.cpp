#include "App.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/content/ContentLocator.h"
#include "platform/content/EngineTypes.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "persistence/GameSaveManager.h"
#include "platform/storage/DataFolder.h"
#include "shell/GameTypes.h"

namespace rh {

App::App(AppOptions options, const char* argv0)
    : options_(std::move(options)), executableDir_(ContentLocator::ExecutableDir(argv0)),
      content_(registry_) {
    RegisterEngineTypes(registry_);
    RegisterGameTypes(registry_);
    if (options_.seed) engine_.Rng().Seed(*options_.seed);
    engine_.AddSystem<TouchLayer>();
    engine_.AddSystem<DicePhysicsSystem>();
}

bool App::OpenDataFolder() {
    try {
        dataDir_ = DataFolder::Open(options_.dataDir ? options_.dataDir->string() : std::string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollhaven: %s\n", e.what());
        return false;
    }
    GameSaveManager::SetDataFolder(dataDir_);
    if (!Log::SetFile((dataDir_ / "rollhaven.log").string()))
        Log::Warning("Unable to open the log file in " + dataDir_.string());
    return true;
}

std::optional<std::filesystem::path> App::ContentDir() const {
    if (options_.contentDir) return options_.contentDir;
    return ContentLocator::Find(executableDir_);
}

bool App::Start() {
    const auto dir = ContentDir();
    if (!dir) return false;
    ContentFaults faults;
    content_.Load(*dir, faults);
    if (faults.empty()) content_.Templates().LoadScene(options_.scene, engine_, &faults);
    for (const auto& f : faults) Log::Warning("content fault: " + f.ToString());
    return faults.empty();
}

int App::Run() {
    const auto dir = ContentDir();
    if (!dir) {
        std::string tried;
        for (const auto& c : ContentLocator::Candidates(executableDir_)) tried += "\n  " + c.string();
        std::fprintf(stderr, "rollhaven: no content folder found; pass --content DIR. Tried:%s\n", tried.c_str());
        return 2;
    }
    if (std::error_code ec; !std::filesystem::is_directory(*dir, ec)) {
        std::fprintf(stderr, "rollhaven: the content folder %s does not exist\n", dir->string().c_str());
        return 2;
    }
    if (options_.checkContent) return RunContentCheck(content_, *dir, std::cout);
    if (!options_.headless) {
        std::fprintf(stderr, "rollhaven: this build has no window yet; run with --headless\n");
        return 1;
    }
    if (!OpenDataFolder()) return 2;
    if (!Start()) {
        std::fprintf(stderr, "rollhaven: the content in %s has faults; run --check-content for the list\n",
                     dir->string().c_str());
        return 1;
    }
    constexpr float kStep = 1.0f / 60.0f;  // seconds per headless frame
    for (int i = 0; i < options_.frames; ++i) engine_.Tick(kStep);
    Log::Info("headless run of " + std::to_string(options_.frames) + " frames done");
    return 0;
}

}  // namespace rh
