// Headless games per second: the shipped content, the random bot, instant rolls.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/GamePlayController.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/app/StandardSystems.h"
#include "platform/scene/Engine.h"
#include "shell/GameTypes.h"

namespace {

void BM_HeadlessGames(benchmark::State& state) {
    rh::ComponentRegistry registry;
    rh::RegisterEngineTypes(registry);
    rh::RegisterGameTypes(registry);
    rh::ContentLoader content(registry);
    const auto folder = std::filesystem::temp_directory_path() / "rollhaven-bench-games";
    std::filesystem::create_directories(folder);
    // The systems the app's engine runs (fades and popups tween; dice are physical).
    rh::Engine engine;
    rh::GameSaveManager saves{engine, folder};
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
    for (auto _ : state) {
        options.seed = seed++;
        auto results = rh::RandomBot(engine).Run(options);
        benchmark::DoNotOptimize(results);
    }
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessGames)->Unit(benchmark::kMillisecond);

}  // namespace
