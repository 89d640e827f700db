// The sheet's costs against a 16.7 ms frame: one full refresh (every element re-evaluated
// through the empire's refresh event) and one command given and undone, each with its save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dice/RollerController.h"
#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "sheet/ConstructionBox.h"
#include "sheet/ConstructionsController.h"
#include "sheet/InnerBox.h"
#include "shell/FadeImage.h"
#include "shell/GameTypes.h"
#include "treasury/TreasuryController.h"

namespace {

/// The shipped content with a game started and played to its first empire-expanding stage.
struct GameAtExpansion {
    rh::ComponentRegistry registry;
    rh::ContentLoader content{registry};
    rh::Engine engine;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "rollhaven-bench-sheet";
    std::optional<rh::GameSaveManager> saves;
    bool ready = false;

    GameAtExpansion() {
        std::filesystem::create_directories(folder);
        saves.emplace(engine, folder);
        rh::StandardSystems::AddTo(engine);
        rh::RegisterEngineTypes(registry);
        rh::RegisterGameTypes(registry);
        rh::ContentFaults faults;
        content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        if (!faults.empty()) return;
        rh::GamePlayController::Instance(engine)->instantRollEnabled = true;
        rh::GamePlayController* game = rh::GamePlayController::Instance(engine);
        game->GameStart(0, 0, false);
        for (int i = 0; i < 600 && !ready; ++i) {
            rh::EmpireController* empire = rh::GamePlayController::Empire(engine);
            ready = empire && empire->Stage() == rh::EmpireStage::EmpireExpanding && !empire->StageIsDone() &&
                    !rh::FadeImage::Instance(engine)->IsFading();
            rh::RollerController* roller = game->RollerController;
            if (!ready && roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy())
                roller->ButtonClose->Click();
            engine.Tick(1.0f / 60.0f);
        }
    }
    ~GameAtExpansion() {
        saves.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_SheetFullRefresh(benchmark::State& state) {
    GameAtExpansion g;
    if (!g.ready) {
        state.SkipWithError("the game did not reach its empire-expanding stage");
        return;
    }
    rh::EmpireController* empire = rh::GamePlayController::Empire(engine);
    for (auto _ : state) empire->RefreshNow();
    state.counters["elements"] = static_cast<double>(empire->Commands().Elements().size());
}
BENCHMARK(BM_SheetFullRefresh)->Unit(benchmark::kMicrosecond);

void BM_SheetCommandGiveAndUndo(benchmark::State& state) {
    GameAtExpansion g;
    if (!g.ready) {
        state.SkipWithError("the game did not reach its empire-expanding stage");
        return;
    }
    rh::EmpireController* empire = rh::GamePlayController::Empire(engine);
    empire->Treasury->PeonGain(100, false, rh::PeonAction::Unspecified);
    empire->RefreshNow();
    rh::InnerBox* box = nullptr;
    if (rh::SceneObject* o = empire->Constructions()->Object().FindByPath("Grid/ConstructionBox_00"))
        if (auto* construction = o->GetComponent<rh::ConstructionBox>(); construction && !construction->InnerBoxes().empty())
            box = construction->InnerBoxes().front();
    if (!box) {
        state.SkipWithError("no inner box on ConstructionBox_00");
        return;
    }
    for (auto _ : state) {
        // The road of one action both ways: validate, snapshot, execute, refresh, save; undo, save.
        if (!box->TapAction()) {
            state.SkipWithError("the inner box's command could not be given");
            return;
        }
        empire->CommandUndo();
    }
}
BENCHMARK(BM_SheetCommandGiveAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
