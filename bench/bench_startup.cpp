// Start to first frame, headless: registering every type, loading the shipped content, building
// the start scene and the game scene into a fresh engine with the app's systems, and ticking
// its first frame, as `rollhaven --headless` does before anything is drawn. Our goal: 500 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            rh::ComponentRegistry registry;
            rh::RegisterEngineTypes(registry);
            rh::RegisterGameTypes(registry);
            rh::ContentLoader content(registry);
            rh::Engine engine;
            rh::StandardSystems::AddTo(engine);
            rh::ContentFaults faults;
            content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
            content.Templates().LoadScene("Main", engine, &faults);
            content.Templates().LoadScene("Gameplay", engine, &faults);
            if (!faults.empty()) {
                state.SkipWithError(faults.front().ToString().c_str());
                return;
            }
            engine.Tick(1.0f / 60.0f);
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();  // tearing the game down is not part of starting it
        }
        state.ResumeTiming();
    }
    state.counters["value"] = totalMs / static_cast<double>(state.iterations());
    state.counters["goal"] = 500.0;
    state.SetLabel("ms from start to the first frame ticked, headless");
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
