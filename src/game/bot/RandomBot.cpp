#include "game/bot/RandomBot.h"

#include <algorithm>
#include <sstream>

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "persistence/GameSaveManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "shell/StartPanel.h"
#include "treasury/TreasuryController.h"

namespace rh {

namespace {

constexpr float kStep = 1.0f / 60.0f;  // seconds per frame
/// Weights of a choice: the turn end and undo stay rare so that a round sees other actions,
/// yet common enough that every game ends.
constexpr int kWeightTurnEnd = 1;
constexpr int kWeightUndo = 1;
constexpr int kWeightOther = 6;
/// Weight of the whole sheet: one eligible element drawn uniformly among all of them, so a
/// round goes on while peons last and ends soon after.
constexpr int kWeightSheet = 20;
/// The empire's undo while the HUD shows no undo button: often enough that a game sees undone
/// harvests and payments redone.
constexpr int kWeightSheetUndo = 3;

bool NameHas(const Button& b, const char* word) { return b.Object().Name().find(word) != std::string::npos; }

int WeightOf(const Button& b) {
    // Leaving the game or the program is not a move of the game: the bot stops only on its
    // action limit.
    if (NameHas(b, "Quit") || NameHas(b, "Exit")) return 0;
    if (NameHas(b, "Undo")) return kWeightUndo;
    if (NameHas(b, "TurnEnd") || NameHas(b, "Next")) return kWeightTurnEnd;
    // The menu's buttons start games; the bot presses them only to start one.
    if (b.GetComponentInParent<StartPanel>()) return 0;
    return kWeightOther;
}

}  // namespace

std::string RandomBot::FormatGame(int index, const BotGameResult& r) {
    std::ostringstream line;
    line << "game " << index << " set " << r.villageSetId << " seed " << r.seed;
    if (r.stopped)
        line << " stopped";
    else
        line << " score " << r.score;
    line << " rounds " << r.rounds << " actions " << r.actions << " undos " << r.undos << " harvest " << r.harvests
         << " construct " << r.constructions;
    return line.str();
}

std::vector<BotGameResult> RandomBot::Run(const BotOptions& options) {
    std::vector<BotGameResult> results;
    std::int64_t actionsLeft = options.maxActions;
    for (int k = 0; k < options.games; ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
        BotGameResult r = PlayOne(options, seed, options.resume && k == 0, actionsLeft);
        if (actionsLeft >= 0) actionsLeft -= r.actions;
        results.push_back(r);
        if (!r.finished || r.stopped) break;
    }
    return results;
}

BotGameResult RandomBot::PlayOne(const BotOptions& options, std::uint64_t seed, bool resume,
                                 std::int64_t actionsLeft) {
    BotGameResult result;
    result.seed = seed;
    result.villageSetId = options.villageSetId;
    engine_->Rng().Seed(seed);
    GamePlayController* game = GamePlayController::Instance();
    StartPanel* panel = StartPanel::Shown();
    if (!game || !panel || !panel->Play) return result;

    bool summary = false;
    const int summaryConnection = game->OnGameSummary.Connect([&](std::int32_t vp) {
        summary = true;
        result.score = vp;
    });
    if (resume) {
        if (!panel->Resume || !panel->Resume->Object().ActiveInHierarchy()) {
            game->OnGameSummary.Disconnect(summaryConnection);
            return result;
        }
        panel->Resume->Click();
        if (!game->Control()) {  // the resume failed: the menu is back
            game->OnGameSummary.Disconnect(summaryConnection);
            return result;
        }
    } else {
        panel->Play->Click();
    }
    if (EmpireController* e = GamePlayController::Empire()) result.villageSetId = e->VillageSetId();

    for (int frame = 0; frame < options.maxFramesPerGame && !summary; ++frame) {
        engine_->Tick(kStep);
        if (summary) break;
        if (actionsLeft >= 0 && result.actions >= actionsLeft) {
            result.stopped = GameSaveManager::GameSavedExists(false);
            result.finished = result.stopped;
            break;
        }
        if (Act(result)) ++result.actions;
    }
    if (game->Control()) result.rounds = game->Round() + 1;
    game->OnGameSummary.Disconnect(summaryConnection);
    if (summary) {
        result.finished = true;
        // Interim: the summary popup comes with the popups work; the bot gives its exit answer
        // directly until then, and the game goes back to the menu.
        game->PlayAgainPromptExit();
        for (int i = 0; i < 10 && !StartPanel::Shown(); ++i) engine_->Tick(kStep);
    }
    if (result.stopped) game->GameExit(false);  // as if the app were closed: the save stays
    return result;
}

bool RandomBot::Act(BotGameResult& result) {
    struct Choice {
        Button* button = nullptr;  // nullptr (and no element): the interim turn end
        int weight = 0;
        HarvestingBox* harvest = nullptr;
        InnerBox* inner = nullptr;
        bool undo = false;  // the empire's undo, while no HUD undo button is shown
    };
    std::vector<Choice> choices;
    for (Button* b : engine_->FindObjectsOfType<Button>()) {
        if (!b->IsActiveAndEnabled() || !b->IsInteractable()) continue;
        if (int w = WeightOf(*b); w > 0) choices.push_back({b, w});
    }
    // Interim: the HUD's turn-end button comes with the HUD work; until then the bot ends the
    // turn through the action that button runs (the empire's RoundNext).
    EmpireController* empire = GamePlayController::Empire();
    if (empire && empire->Stage() == EmpireStage::EmpireExpanding && !empire->StageIsDone() &&
        EmpireController::IsTurnEndActive())
        choices.push_back({nullptr, kWeightTurnEnd});
    if (empire && empire->IsInteractable() && !empire->StageIsDone()) {
        const bool undoButton = std::any_of(choices.begin(), choices.end(),
                                            [](const Choice& c) { return c.button && NameHas(*c.button, "Undo"); });
        if (!undoButton && EmpireController::IsUndoPossible()) choices.push_back({nullptr, kWeightSheetUndo, nullptr, nullptr, true});
        std::vector<Choice> sheet;
        for (HarvestingBox* h : engine_->FindObjectsOfType<HarvestingBox>())
            if (h->IsEgible()) sheet.push_back({nullptr, 0, h, nullptr});
        for (InnerBox* i : engine_->FindObjectsOfType<InnerBox>())
            if (i->IsEgible() && !i->IsUsed() && i->IsConstructionPart()) sheet.push_back({nullptr, 0, nullptr, i});
        if (!sheet.empty()) {
            Choice c = sheet[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(sheet.size())))];
            c.weight = kWeightSheet;
            choices.push_back(c);
        }
    }
    int total = 0;
    for (const auto& c : choices) total += c.weight;
    if (total == 0) return false;
    int pick = engine_->Rng().Range(0, total);
    for (const auto& c : choices) {
        if (pick >= c.weight) {
            pick -= c.weight;
            continue;
        }
        if (c.undo) {
            ++result.undos;
            EmpireController::CommandUndo();
        } else if (c.harvest) {
            if (c.harvest->TapAction()) ++result.harvests;
        } else if (c.inner) {
            if (c.inner->TapAction()) ++result.constructions;
        } else if (c.button) {
            if (NameHas(*c.button, "Undo")) ++result.undos;
            c.button->Click();
        } else {
            empire->RoundNext();
        }
        return true;
    }
    return false;
}

}  // namespace rh
