// Whole headless games per CPU-second: the shipped content, the random bot, instant rolls, one
// game per iteration with a new seed, in each save store (as `rollhaven --headless --bot random
// --instant-roll` with --no-save, --memory-store, or saves on disk). Goals: 200 games per
// CPU-second without saves, 50 with a memory store; the disk store's figure stands beside them.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "game/GamePlayController.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_HeadlessGames(benchmark::State& state) {
    const auto store = static_cast<rh::GameSaveStore>(state.range(0));
    rh::ComponentRegistry registry;
    rh::RegisterEngineTypes(registry);
    rh::RegisterGameTypes(registry);
    rh::ContentLoader content(registry);
    const auto folder = std::filesystem::temp_directory_path() / "rollhaven-bench-games";
    std::filesystem::create_directories(folder);
    // The systems the app's engine runs (fades and popups tween; dice are physical).
    rh::Engine engine;
    rh::GameSaveManager saves{engine, store, folder};
    rh::StandardSystems::AddTo(engine);
    rh::ContentFaults faults;
    content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
    content.Templates().LoadScene("Main", engine, &faults);
    content.Templates().LoadScene("Gameplay", engine, &faults);
    if (!faults.empty()) {
        state.SkipWithError(faults.front().ToString().c_str());
        return;
    }
    rh::GamePlayController::Instance(engine)->instantRollEnabled = true;
    rh::BotOptions options;
    std::uint64_t seed = 1;
    // Every thread of the process counts (a save writer would), not only this one.
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        options.seed = seed++;
        auto results = rh::RandomBot(engine).Run(options);
        benchmark::DoNotOptimize(results);
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    state.counters["value"] = static_cast<double>(state.iterations()) / cpu;
    state.counters["higher_is_better"] = 1.0;
    switch (store) {
        case rh::GameSaveStore::None:
            state.counters["goal"] = 200.0;
            state.SetLabel("whole games per CPU-second, random bot, --no-save");
            break;
        case rh::GameSaveStore::Memory:
            state.counters["goal"] = 50.0;
            state.SetLabel("whole games per CPU-second, random bot, --memory-store");
            break;
        case rh::GameSaveStore::Disk:
            state.SetLabel("whole games per CPU-second, random bot, disk store");
            break;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessGames)
    ->Arg(static_cast<int>(rh::GameSaveStore::None))
    ->Arg(static_cast<int>(rh::GameSaveStore::Memory))
    ->Arg(static_cast<int>(rh::GameSaveStore::Disk))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4.0);

}  // namespace
