#include "App.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/content/ContentLocator.h"
#include "platform/content/EngineTypes.h"
#include "platform/log/Log.h"

namespace rh {

namespace {

/// $XDG_DATA_HOME/rollhaven, else ~/.local/share/rollhaven; --data-dir overrides both.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "rollhaven";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "rollhaven";
    return std::filesystem::path(".") / "rollhaven-data";
}

}  // namespace

App::App(AppOptions options, const char* argv0)
    : options_(std::move(options)), executableDir_(ContentLocator::ExecutableDir(argv0)),
      dataDir_(options_.dataDir ? *options_.dataDir : DefaultDataDir()), content_(registry_) {
    RegisterEngineTypes(registry_);
    // The game's types are registered here too, once the game library provides them.
    if (options_.seed) engine_.Rng().Seed(*options_.seed);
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
