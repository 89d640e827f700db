// rollhaven: the game's executable.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Rollhaven: a dice-and-building game"};
    bool headless = false;
    long long seed = -1;
    int frames = 60;
    app.add_flag("--headless", headless, "Tick the engine with a fixed step, without a window");
    app.add_option("--seed", seed, "Seed the random generator (tests and bots)");
    app.add_option("--frames", frames, "Frames to tick in headless mode")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    rh::Engine engine;
    if (seed >= 0) engine.Rng().Seed(static_cast<std::uint64_t>(seed));
    if (!headless) {
        std::fprintf(stderr, "rollhaven: this build has no window yet; run with --headless\n");
        return 1;
    }
    for (int i = 0; i < frames; ++i) engine.Tick(1.0f / 60.0f);
    rh::Log::Info("headless run of " + std::to_string(frames) + " frames done");
    return 0;
}
