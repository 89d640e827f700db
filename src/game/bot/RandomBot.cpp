#include "game/bot/RandomBot.h"

#include <algorithm>
#include <sstream>

#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/GameSummaryPopup.h"
#include "persistence/GameSaveManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "shell/MainMenu.h"
#include "shell/MenuPanel.h"
#include "tokens/TokenPopup.h"
#include "abilities/AbilityActLog.h"
#include "game/bot/BotAbilityAnswers.h"
#include "game/bot/BotReport.h"
#include "game/bot/BotTradingAnswers.h"
#include "treasury/TreasuryController.h"
#include "tutorial/MenuTutorialPrompt.h"

namespace rh {

namespace {

constexpr float kStep = 1.0f / 60.0f;  // seconds per frame
/// Frames one compressed step stands for (a sixth of a second: well within the dice physics'
/// per-tick catch-up).
constexpr float kCompressedFrames = 10.0f;
/// Frames a moment accepted by BotOptions::stopWhen must last before the bot stops there.
constexpr int kCalmFrames = 60;
/// Games a stop waiting for its moment may run into, counting the first.
constexpr int kMomentGamesAtMost = 8;
/// Weights of a choice: the turn end and undo stay rare so that a round sees other actions,
/// yet common enough that every game ends.
constexpr int kWeightTurnEnd = 1;
constexpr int kWeightUndo = 1;
constexpr int kWeightOther = 6;
/// Weight of the whole sheet: one eligible element drawn uniformly among all of them, so a
/// round goes on while peons last and ends soon after.
constexpr int kWeightSheet = 20;
/// Weight of looking into a building (one drawn uniformly): its popup shows its storage, and
/// closing it again is a press of its own, so looking stays rarer than acting on the sheet.
constexpr int kWeightBuildingLook = 12;
/// Weight of paying a building box (one drawn uniformly among the eligible ones).
constexpr int kWeightBuild = 5;
/// Weight of dragging a shape (one drawn uniformly among those that fit, then one of its
/// places): one blueprint a round, so it need not come often to come.
constexpr int kWeightShape = 8;

bool NameHas(const Button& b, const char* word) { return b.Object().Name().find(word) != std::string::npos; }

int WeightOf(const Button& b) {
    // Leaving the game or the program is not a move of the game: the bot stops only on its
    // action limit.
    if (NameHas(b, "Quit") || NameHas(b, "Exit")) return 0;
    if (NameHas(b, "Undo")) return kWeightUndo;
    if (NameHas(b, "TurnEnd") || NameHas(b, "Next")) return kWeightTurnEnd;
    // The menu's buttons start games; the bot presses them only to start one.
    if (b.GetComponentInParent<MenuPanel>()) return 0;
    // A storage's inner box in a building's popup is a payment on the sheet like any other.
    if (b.GetComponentInParent<InnerBox>()) return kWeightSheet;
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
         << " construct " << r.constructions << " build " << r.builds << " storage " << r.storages
         << " shape " << r.shapes << " token " << r.tokens << " ability " << r.abilities;
    return line.str();
}

std::vector<BotGameResult> RandomBot::Run(const BotOptions& options) {
    std::vector<BotGameResult> results;
    placeShapes_ = options.placeShapes;
    std::int64_t actionsLeft = options.maxActions;
    Begin begin = options.resume ? Begin::Resume : Begin::Play;
    // A stop waiting for its moment goes on into further games when a game ends first.
    const bool waitsForMoment = options.maxActions >= 0 && options.stopWhen;
    const int gamesAtMost = waitsForMoment ? std::max(options.games, kMomentGamesAtMost) : options.games;
    toMenu_ = !options.villageSetRotation.empty();
    for (int k = 0; k < gamesAtMost; ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
        const bool another = k + 1 < options.games || (waitsForMoment && k + 1 < gamesAtMost);
        BotOptions game = options;
        if (toMenu_) game.villageSetId = options.villageSetRotation[static_cast<std::size_t>(k) % options.villageSetRotation.size()];
        BotGameResult r = PlayOne(game, seed, begin, another, actionsLeft);
        // A limit waiting for its moment may be passed: what is left is then none, not unlimited.
        if (actionsLeft >= 0) actionsLeft = std::max<std::int64_t>(0, actionsLeft - r.actions);
        results.push_back(r);
        if (!r.finished || r.stopped) break;
        if (options.betweenGames && k + 1 < gamesAtMost && !options.betweenGames()) break;
        // The hook begins the next game itself; a set rotation presses the menu's Play.
        begin = toMenu_ && !options.betweenGames ? Begin::Play : Begin::PlayAgain;
    }
    return results;
}

namespace {

/// The screen is dark or changing: nothing can be pressed.
bool ScreenBusy(Engine& engine) {
    const FadeImage* fade = FadeImage::Instance(engine);
    return fade && (fade->IsFading() || fade->IsOpaque());
}

/// The summary popup is open and has finished coming in: the popup shown, not a search.
bool SummaryShown(Engine& engine) {
    const auto* summary = dynamic_cast<const GameSummaryPopup*>(PopupsManager::ActivePopupIn(engine));
    return summary && summary->IsVisible() && !ScreenBusy(engine);
}

/// Nothing can be pressed until something plays out: a fade, a popup coming in or going out.
bool Waiting(Engine& engine) {
    const Popup* popup = PopupsManager::ActivePopupIn(engine);
    return ScreenBusy(engine) || (popup && !popup->IsVisible());
}

}  // namespace

BotGameResult RandomBot::PlayOne(const BotOptions& options, std::uint64_t seed, Begin begin, bool another,
                                 std::int64_t actionsLeft) {
    BotGameResult result;
    result.seed = seed;
    result.villageSetId = options.villageSetId;
    // Seeded before the press that begins the game; nothing draws from the generator between
    // a press and the game it starts, so a game replays the same begun either way.
    engine_->Rng().Seed(seed);
    GamePlayController* game = GamePlayController::Instance(*engine_);
    GameController* menu = GameController::Instance(*engine_);
    if (!game || !menu) return result;

    std::int32_t score = 0;
    const std::int64_t actedBefore = AbilityActLog::Of(*engine_).Total();
    const int summaryConnection = game->OnGameSummary.Connect([&](std::int32_t vp) { score = vp; });
    bool resumeFailed = false;
    const int failedConnection = menu->OnResumeFailed.Connect([&] { resumeFailed = true; });
    auto disconnect = [&] {
        game->OnGameSummary.Disconnect(summaryConnection);
        menu->OnResumeFailed.Disconnect(failedConnection);
    };

    if (begin != Begin::PlayAgain) {
        MainMenu* panel = nullptr;
        for (int i = 0; i < options.maxFramesPerGame && !(panel = MainMenu::Shown(*engine_)); ++i) engine_->Tick(kStep);
        Button* press = !panel ? nullptr : begin == Begin::Resume ? panel->Resume : panel->Play;
        if (begin == Begin::Play && panel && options.beginGame) {
            if (!options.beginGame()) {
                disconnect();
                return result;
            }
        } else {
            if (!press || !press->Object().ActiveInHierarchy()) {
                disconnect();
                return result;
            }
            // The set the player asked for is the one Play starts.
            if (begin == Begin::Play) menu->FirstVillageSetId = options.villageSetId;
            press->Click();
            // Play over a saved game asks first: the bot means a new game.
            if (SceneObject* ask = menu->ReplaceSavePopup(); ask && ask->ActiveInHierarchy()) {
                const Popup* popup = ask->GetComponent<Popup>();
                for (int i = 0; i < 600 && popup && !popup->IsVisible(); ++i) engine_->Tick(kStep);
                if (popup && popup->ButtonYes) popup->ButtonYes->Click();
                // Its answer runs once it has gone: the tutorial's offer may follow.
                for (int i = 0; i < 600 && ask->ActiveInHierarchy(); ++i) engine_->Tick(kStep);
            }
            // A first play of the tutorial's set offers the tutorial: this player just plays.
            if (MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(*engine_); prompt && prompt->IsShown())
                prompt->StartNoTutorial();
        }
    }

    bool started = false;
    bool summary = false;
    int calmFrames = 0;
    for (int frame = 0; frame < options.maxFramesPerGame; ++frame) {
        const bool compress = options.compressTime && started && !drag_.Active() && !dragLanding_ && Waiting(*engine_);
        engine_->Tick(compress ? kStep * kCompressedFrames : kStep);
        if (resumeFailed) break;
        if (!started) {
            // Begun once the menu has faded out and the new game's empire exists. A resumed game
            // may be at its summary already; a game begun by Play again is not begun while the
            // previous one's summary is still up.
            EmpireController* e = GamePlayController::Empire(*engine_);
            started = e && game->Control() &&
                      (begin == Begin::Resume || game->Control()->GameStage != GameStage::GameSummary);
            if (!started) continue;
            result.villageSetId = e->VillageSetId();
            if (options.report) options.report->GameStarted(*engine_, *e);
        }
        if (DragStep(result)) continue;
        if (SummaryShown(*engine_)) {
            summary = true;
            break;
        }
        if (actionsLeft >= 0 && result.actions >= actionsLeft && options.stopWhen) {
            // The moment must last: the bot holds still while it does (what the last press
            // started, a popup coming, may end it), and plays on when it ends.
            if (options.stopWhen()) {
                if (++calmFrames < kCalmFrames) continue;
            } else {
                calmFrames = 0;
            }
        }
        if (actionsLeft >= 0 && result.actions >= actionsLeft && (!options.stopWhen || calmFrames >= kCalmFrames)) {
            result.stopped = GameSaveManager::Of(*engine_).GameSavedExists();
            result.finished = result.stopped;
            break;
        }
        if (const BotOptions::Turn turn = options.actFirst ? options.actFirst() : BotOptions::Turn::Free;
            turn != BotOptions::Turn::Free) {
            if (turn == BotOptions::Turn::Acted) ++result.actions;
            continue;
        }
        if (Act(result)) ++result.actions;
    }
    if (started && game->Control()) result.rounds = game->Round() + 1;
    result.abilities = AbilityActLog::Of(*engine_).Total() - actedBefore;
    disconnect();
    if (summary) {
        result.finished = true;
        result.score = score;
        if (!another && options.onLastFrame) options.onLastFrame();
        GameSummaryPopup* popup = game->SummaryPopup();
        if (options.report) options.report->GameEnded(*engine_, result);
        // Play again goes straight on; a set rotation and the road between games through the
        // menu (the hook's) leave the summary for the menu.
        const bool again = another && !toMenu_ && !options.betweenGames;
        if (Button* answer = again ? popup->ButtonYes : popup->ButtonNo) answer->Click();
        // After the last game (or before the next one begun from the menu) the road ends on
        // the menu, faded in.
        if (!again)
            for (int i = 0; i < 600 && (!MainMenu::Shown(*engine_) || ScreenBusy(*engine_)); ++i) engine_->Tick(kStep);
    }
    if (!summary && started && options.report) options.report->GameEnded(*engine_, result);
    if (result.stopped && options.onLastFrame) {
        // The picture of the stop shows what the last press opened, come to rest: a popup in
        // full, the screen faded in.
        for (int i = 0; i < 20; ++i) engine_->Tick(kStep);
        for (int i = 0; i < 120; ++i) {
            const Popup* shown = PopupsManager::ActivePopupIn(*engine_);
            if (!ScreenBusy(*engine_) && (!shown || shown->IsVisible())) break;
            engine_->Tick(kStep);
        }
        // A popup that has just come in plays its short effects (a token's shine) first.
        for (int i = 0; i < 30; ++i) engine_->Tick(kStep);
        options.onLastFrame();
    }
    if (result.stopped) {
        // As if the app were closed: whatever popup is open goes with it, and the save stays.
        if (PopupsManager* manager = PopupsManager::Instance(*engine_)) manager->CloseTopMostPopup(true);
        game->GameExit(false);
    }
    return result;
}

bool RandomBot::DragStep(BotGameResult& result) {
    if (dragLanding_) {
        dragLanding_ = false;
        const EmpireController* empire = GamePlayController::Empire(*engine_);
        if (empire && empire->Commands().Commands().size() > commandsBeforeDrag_) ++result.shapes;
    }
    if (!drag_.Active()) return false;
    dragLanding_ = drag_.Advance();
    return true;
}

bool RandomBot::Act(BotGameResult& result) {
    if (ScreenBusy(*engine_)) return false;
    // While a popup is open only its own answers can be pressed, and only once it is in.
    const Popup* popup = PopupsManager::ActivePopupIn(*engine_);
    if (popup && !popup->IsVisible()) return false;
    if (BotAbilityAnswers::Step(*engine_)) return true;
    if (BotTradingAnswers::Step(*engine_)) return true;
    // Member scratch lists, cleared for each action: Act runs every frame a player could press.
    std::vector<Choice>& choices = choices_;
    choices.clear();
    std::vector<std::vector<BotShapeDrag::Target>> shapeOptions;
    // Nothing changes while the choices are gathered: the buttons' shared ancestors are
    // searched for a locking group once.
    interactable_.Clear();
    for (Button* b : engine_->LiveComponents<Button>()) {
        // The cheap questions first: with a popup open most buttons are behind it.
        if (popup && !b->Object().IsDescendantOf(popup->Object())) continue;
        if (!b->IsActiveAndEnabled() || !b->IsInteractable(interactable_)) continue;
        if (int w = WeightOf(*b); w > 0) choices.push_back({b, w});
    }
    // A popup's choices (tokens, dice, goods): toggles a player could flip now. One that is on
    // in a group that keeps one on would not change.
    if (popup) {
        for (Toggle* t : engine_->LiveComponents<Toggle>()) {
            if (!t->Object().IsDescendantOf(popup->Object()) || !t->IsActiveAndEnabled() ||
                !t->IsInteractable(interactable_))
                continue;
            if (t->IsOn() && t->Group() && !t->Group()->allowSwitchOff) continue;
            choices.push_back({nullptr, kWeightOther, nullptr, nullptr, t});
        }
    }
    // The sheet's eligible elements, through their tap actions, as a player taps them; not
    // while a popup is open.
    EmpireController* empire = GamePlayController::Empire(*engine_);
    if (!popup && empire && empire->IsInteractable() && !empire->StageIsDone()) {
        std::vector<Choice>& sheet = sheetChoices_;
        sheet.clear();
        for (HarvestingBox* h : engine_->LiveComponents<HarvestingBox>())
            if (h->IsEgible()) sheet.push_back({nullptr, 0, h, nullptr});
        for (InnerBox* i : engine_->LiveComponents<InnerBox>())
            if (i->IsEgible() && !i->IsUsed() && i->IsConstructionPart()) sheet.push_back({nullptr, 0, nullptr, i});
        if (!sheet.empty()) {
            Choice c = sheet[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(sheet.size())))];
            c.weight = kWeightSheet;
            choices.push_back(c);
        }
        // Building boxes are a choice of their own: a building pays nothing by itself, so
        // paying one stays rarer than harvesting and crossing off.
        std::vector<BuildingBox*>& boxes = boxes_;
        boxes.clear();
        for (BuildingBox* b : engine_->LiveComponents<BuildingBox>())
            if (b->IsEgible() && !b->IsUsed()) boxes.push_back(b);
        if (!boxes.empty()) {
            Choice c;
            c.buildingBox = boxes[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(boxes.size())))];
            c.weight = kWeightBuild;
            choices.push_back(c);
        }
        // A shape that fits somewhere: dragged there by finger, as a player does.
        if (placeShapes_) shapeOptions = BotShapeDrag::Options(*engine_);
        if (!shapeOptions.empty()) {
            const auto& targets =
                shapeOptions[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(shapeOptions.size())))];
            Choice c;
            c.shape = &targets[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(targets.size())))];
            c.weight = kWeightShape;
            choices.push_back(c);
        }
        // A building is always there to tap; its popup shows what it holds.
        std::vector<BuildingController*>& buildings = buildings_;
        buildings.clear();
        for (BuildingController* b : engine_->LiveComponents<BuildingController>())
            if (b->Popup()) buildings.push_back(b);
        if (!buildings.empty()) {
            Choice c;
            c.building = buildings[static_cast<std::size_t>(engine_->Rng().Range(0, static_cast<int>(buildings.size())))];
            c.weight = kWeightBuildingLook;
            choices.push_back(c);
        }
    }
    std::vector<int>& weights = weights_;
    weights.clear();
    for (const auto& c : choices) weights.push_back(c.weight);
    const std::size_t picked = engine_->Rng().WeightedIndex(weights);
    if (picked < choices.size()) {
        const Choice& c = choices[picked];
        const std::size_t given = empire ? empire->Commands().Commands().size() : 0;
        if (c.toggle) {
            c.toggle->SetIsOn(!c.toggle->IsOn());
        } else if (c.harvest) {
            if (c.harvest->TapAction()) ++result.harvests;
        } else if (c.inner) {
            if (c.inner->TapAction()) ++result.constructions;
        } else if (c.buildingBox) {
            if (c.buildingBox->TapAction()) ++result.builds;
        } else if (c.building) {
            c.building->OnTap();
        } else if (c.shape) {
            // The drag runs over the next frames (DragStep); its first press goes in now.
            if (!drag_.Begin(*engine_, *c.shape)) return false;
            commandsBeforeDrag_ = given;
            dragLanding_ = drag_.Advance();
        } else {
            if (NameHas(*c.button, "Undo")) ++result.undos;
            // A token popup's confirm claims or uses its token.
            if (const auto* token = dynamic_cast<const TokenPopup*>(popup); token && token->ButtonOK == c.button)
                ++result.tokens;
            // A storage's inner box is a button of its building's popup; its click gives the
            // spend command.
            const bool storage = c.button->GetComponentInParent<InnerBox>() != nullptr;
            c.button->Click();
            if (storage && empire && empire->Commands().Commands().size() > given) ++result.storages;
        }
        return true;
    }
    return false;
}

}  // namespace rh
