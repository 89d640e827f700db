// The sheet's costs against a 16.7 ms frame: one full refresh (every element re-evaluated
// through the empire's refresh event), one command given and undone, each with its save, and
// the main thread's share of a frame in which a command is given and saved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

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
#include "game/GameTypes.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"
#include "shell/SelectableItem.h"
#include "platform/ui/Toggle.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokensSelectingPopup.h"
#include "treasury/TreasuryController.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

double MsPerIteration(std::chrono::steady_clock::time_point start, const benchmark::State& state) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ms / static_cast<double>(state.iterations());
}

/// Answers an open token selection with the first tokens offered: true when it did.
bool TakeFirstTokens(rh::Popup* popup) {
    auto* selection = dynamic_cast<rh::TokensSelectingPopup*>(popup);
    if (!selection || !selection->IsVisible() || !selection->ButtonClose) return false;
    std::vector<rh::SelectableItem*> items;
    if (selection->IsMulti() && selection->TokensSelectorMulti) items = selection->TokensSelectorMulti->ItemsAll();
    if (!selection->IsMulti() && selection->TokensSelector) items = selection->TokensSelector->Items();
    const auto wanted = static_cast<std::size_t>(selection->TokensToSelect());
    for (std::size_t k = 0; k < items.size() && k < wanted; ++k)
        if (items[k]->Toggle) items[k]->Toggle->SetIsOn(true);
    selection->ButtonClose->Click();
    return true;
}

/// Claims an auto-use token whose popup is open: true when it did.
bool ClaimShownToken(rh::Popup* popup) {
    auto* token = dynamic_cast<rh::TokenPopup*>(popup);
    if (!token || !token->IsVisible() || !token->ButtonOK || !token->ButtonOK->IsInteractable()) return false;
    token->ButtonOK->Click();
    return true;
}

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
        // Play on as a player does: close the roller, take the first favour tokens offered,
        // claim the auto-use ones and answer any other popup with yes.
        for (int i = 0; i < 600 && !ready; ++i) {
            rh::EmpireController* empire = rh::GamePlayController::Empire(engine);
            const bool fading = rh::FadeImage::Instance(engine)->IsFading();
            ready = empire && empire->Stage() == rh::EmpireStage::EmpireExpanding && !empire->StageIsDone() && !fading;
            if (ready) break;
            rh::RollerController* roller = game->RollerController;
            if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
                roller->ButtonClose->Click();
            rh::Popup* popup = rh::PopupsManager::ActivePopupIn(engine);
            if (!TakeFirstTokens(popup) && !ClaimShownToken(popup) && popup && popup->IsVisible() &&
                popup->ButtonYes && popup->ButtonYes->Object().ActiveInHierarchy())
                popup->ButtonYes->Click();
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
    rh::EmpireController* empire = rh::GamePlayController::Empire(g.engine);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) empire->RefreshNow();
    state.counters["elements"] = static_cast<double>(empire->Commands().Elements().size());
    state.counters["value"] = MsPerIteration(start, state);
    state.counters["goal"] = kFrameMs;
    state.SetLabel("ms of one full sheet refresh");
}
BENCHMARK(BM_SheetFullRefresh)->Unit(benchmark::kMicrosecond);

/// The first construction box's first inner box, the target of a command given by a tap.
rh::InnerBox* FirstInnerBox(rh::EmpireController* empire) {
    empire->Treasury->PeonGain(100, false, rh::PeonAction::Unspecified);
    empire->RefreshNow();
    if (rh::SceneObject* o = empire->Constructions()->Object().FindByPath("Grid/ConstructionBox_00"))
        if (auto* construction = o->GetComponent<rh::ConstructionBox>(); construction && !construction->InnerBoxes().empty())
            return construction->InnerBoxes().front();
    return nullptr;
}

void BM_SheetCommandGiveAndUndo(benchmark::State& state) {
    GameAtExpansion g;
    if (!g.ready) {
        state.SkipWithError("the game did not reach its empire-expanding stage");
        return;
    }
    rh::EmpireController* empire = rh::GamePlayController::Empire(g.engine);
    rh::InnerBox* box = FirstInnerBox(empire);
    if (!box) {
        state.SkipWithError("no inner box on ConstructionBox_00");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The road of one action both ways: validate, snapshot, execute, refresh, save; undo, save.
        if (!box->TapAction()) {
            state.SkipWithError("the inner box's command could not be given");
            return;
        }
        empire->Commands().UndoNewest();
    }
    state.counters["value"] = MsPerIteration(start, state);
    state.counters["goal"] = kFrameMs;
    state.SetLabel("ms of a command given and undone, each with its save");
}
BENCHMARK(BM_SheetCommandGiveAndUndo)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main thread's share of a frame in which the player's tap gives a command (and the game
// saves): the tap and the frame's tick, against 2% of the 16.7 ms frame. The undo that puts
// the sheet back between frames is not timed.
void BM_FrameWithSave(benchmark::State& state) {
    GameAtExpansion g;
    if (!g.ready) {
        state.SkipWithError("the game did not reach its empire-expanding stage");
        return;
    }
    rh::EmpireController* empire = rh::GamePlayController::Empire(g.engine);
    rh::InnerBox* box = FirstInnerBox(empire);
    if (!box) {
        state.SkipWithError("no inner box on ConstructionBox_00");
        return;
    }
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!box->TapAction()) {
            state.SkipWithError("the inner box's command could not be given");
            return;
        }
        g.engine.Tick(1.0f / 60.0f);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        empire->Commands().UndoNewest();
        g.engine.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["value"] = totalMs / static_cast<double>(state.iterations());
    state.counters["goal"] = 0.02 * kFrameMs;
    state.SetLabel("ms of main thread in a frame with a save");
}
BENCHMARK(BM_FrameWithSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
