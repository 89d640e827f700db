// Start to first frame, headless: registering every type, loading the shipped content, building
// the start scene and the game scene into a fresh engine with the app's systems, and ticking
// its first frame, as `rollhaven --headless` does before anything is drawn. Our goal: 500 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "game/GameTypes.h"
#include "persistence/AppSettings.h"
#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "shell/MainMenu.h"
#include "shell/MainSceneLoader.h"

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

// The player's start, headless: the loading scene, its loader building the main scenes a frame
// each, the settings and the profile opened from a data folder when they are built (as the app
// does), up to the first frame in which the menu shows (its fade-in begins there). Our goal:
// 300 ms.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    double totalMs = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A first start: an empty data folder.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("rh_bench_start_" + std::to_string(::getpid()) + "_" + std::to_string(frames));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            // The stores outlive the engine, as in the app.
            std::unique_ptr<rh::KeyValueStore> keys;
            std::unique_ptr<rh::AppSettings> settings;
            std::unique_ptr<rh::PersistentStores> stores;
            std::unique_ptr<rh::ProfilesManager> profiles;
            rh::ComponentRegistry registry;
            rh::RegisterEngineTypes(registry);
            rh::RegisterGameTypes(registry);
            rh::ContentLoader content(registry);
            rh::Engine engine;
            rh::StandardSystems::AddTo(engine);
            rh::ContentFaults faults;
            content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
            engine.Services().Provide<rh::TemplateLibrary>(&content.Templates());
            content.Templates().LoadScene("Loading", engine, &faults);
            rh::MainSceneLoader* loader = engine.FindObjectOfType<rh::MainSceneLoader>();
            if (!faults.empty() || !loader) {
                state.SkipWithError(faults.empty() ? "no loader in the loading scene" : faults.front().ToString().c_str());
                return;
            }
            loader->OnScenesBuilt.Connect([&] {
                keys = std::make_unique<rh::KeyValueStore>(folder);
                settings = std::make_unique<rh::AppSettings>(keys.get());
                settings->Start();
                stores = std::make_unique<rh::PersistentStores>(folder, *keys, nullptr, nullptr);
                profiles = std::make_unique<rh::ProfilesManager>(stores.get(), std::vector<std::int32_t>{0});
                profiles->Start();
                engine.Services().Provide<rh::AppSettings>(settings.get());
                engine.Services().Provide<rh::ProfilesManager>(profiles.get());
            });
            int ticked = 0;
            // The menu's first frame: the frame whose end shows a panel of the menu.
            while (ticked < 100 && !engine.Find("Menu/MenuCanvas/SafeArea")) {
                engine.Tick(1.0f / 60.0f);
                ++ticked;
            }
            if (!engine.Find("Menu/MenuCanvas/SafeArea")) {
                state.SkipWithError("the menu never showed");
                return;
            }
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            frames += ticked;
            state.PauseTiming();  // tearing the game down is not part of starting it
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["value"] = totalMs / static_cast<double>(state.iterations());
    state.counters["goal"] = 300.0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.SetLabel("ms from start to the first frame of the menu, headless");
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
