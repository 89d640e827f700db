// rollhaven: the game's executable.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#ifdef ROLLHAVEN_HAS_SDL
#include <SDL.h>

#include "app/StartScreen.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "platform/ui/Button.h"
#endif

namespace {

/// The content folder: $ROLLHAVEN_CONTENT, else the source tree's (a build tree), else the
/// installed share/rollhaven/content beside the executable's bin/.
std::string ContentDir(const char* argv0) {
    if (const char* env = std::getenv("ROLLHAVEN_CONTENT"); env && *env) return env;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(ROLLHAVEN_SOURCE_CONTENT, ec)) return ROLLHAVEN_SOURCE_CONTENT;
    const fs::path installed = fs::absolute(argv0, ec).parent_path().parent_path() / "share/rollhaven/content";
    return installed.string();
}

bool ParseSize(const std::string& text, int* w, int* h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        *w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        *h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return *w > 0 && *h > 0 && *w <= 8192 && *h <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rollhaven: a dice-and-building game"};
    bool headless = false;
    long long seed = -1;
    int frames = -1;
    std::string screenshot;
    std::string size = "540x960";
    app.add_flag("--headless", headless, "Tick the engine with a fixed step, without a window");
    app.add_option("--seed", seed, "Seed the random generator (tests and bots)");
    app.add_option("--frames", frames, "Frames to tick in headless mode (60) or before a screenshot (2)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Render off-screen (no display needed) and write a PNG to FILE");
    app.add_option("--size", size, "Frame size for --screenshot, WxH in pixels")->default_val("540x960");
    CLI11_PARSE(app, argc, argv);

    rh::Engine engine;
    if (seed >= 0) engine.Rng().Seed(static_cast<std::uint64_t>(seed));

    if (headless) {
        const int n = frames < 0 ? 60 : frames;
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
        rh::Log::Info("headless run of " + std::to_string(n) + " frames done");
        return 0;
    }

#ifdef ROLLHAVEN_HAS_SDL
    const std::string sprites = ContentDir(argv[0]) + "/sprites";
    if (!screenshot.empty()) {
        int w = 0, h = 0;
        if (!ParseSize(size, &w, &h)) {
            std::fprintf(stderr, "rollhaven: --size wants WxH in pixels (1..8192), as 540x960; got '%s'\n", size.c_str());
            return 2;
        }
        std::string error;
        auto target = rh::OffscreenTarget::Create(w, h, &error);
        if (!target) {
            std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
            return 1;
        }
        engine.AddSystem<rh::AudioSystem>(std::make_unique<rh::NullAudioBackend>());
        rh::StartScreen start(engine);
        rh::SceneRenderer renderer(target->Renderer(), sprites);
        if (!rh::OffscreenTarget::Screenshot(engine, renderer, *target, frames < 0 ? 2 : frames, screenshot, &error)) {
            std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
            return 1;
        }
        rh::Log::Info("wrote " + screenshot + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
        return 0;
    }

    rh::WindowFrontEnd::Options options;
    options.spritesDirectory = sprites;
    std::string error;
    auto window = rh::WindowFrontEnd::Open(options, &error);
    if (!window) {
        std::fprintf(stderr,
                     "rollhaven: %s.\n"
                     "  Run with --headless to tick the game without a window, or with\n"
                     "  --screenshot FILE [--size WxH] [--frames N] to render frames off-screen into a PNG.\n",
                     error.c_str());
        return 1;
    }
    auto& audio = engine.AddSystem<rh::AudioSystem>(rh::SdlMixerAudio::OpenOrNull());
    audio.Backend().Music().CrossFadeTo("theme_menu", 0.6f, 0.8f, 1.5f);
    rh::StartScreen start(engine, &audio.Backend());
    // Play and Resume are wired by the game controller once it exists; Quit and Back leave.
    start.Quit().OnClick.AddListener([&](const rh::ActionArgs&) { window->RequestQuit(); });
    window->OnBack.Connect([&] { window->RequestQuit(); });
    window->Run(engine);
    return 0;
#else
    std::fprintf(stderr, "rollhaven: this build has no front end; run with --headless\n");
    return 1;
#endif
}
