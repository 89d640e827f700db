#include "game/bot/TutorialBot.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "commands/EmpireServices.h"
#include "dice/RollerController.h"
#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/bot/BotShapeDrag.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "shell/FadeImage.h"
#include "shell/ItemsSelector.h"
#include "shell/MainMenu.h"
#include "shell/PopupsManager.h"
#include "shell/SelectableItem.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokensSelectingPopup.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"

namespace rh {

namespace {

/// Lesson moves tried per round and step before the bot gives up on the lesson for the round
/// (a popup a player closes, a move the game refuses).
constexpr int kTriesPerRound = 3;

/// What the bot remembers between frames: the moves tried this round, a shape drag running.
struct LessonState {
    std::map<std::tuple<int, int, int>, int> tries;
    BotShapeDrag drag;
};

bool Pressable(const Button* b) { return b && b->IsActiveAndEnabled() && b->IsInteractable(); }

bool Press(Button* b) {
    if (!Pressable(b)) return false;
    b->Click();
    return true;
}

/// Whether the move may be tried again this round (counted when it is).
bool Try(Engine& engine, LessonState& state, int step, int move) {
    const GamePlayController* game = GamePlayController::Instance(engine);
    int& n = state.tries[{game ? game->Round() : 0, step, move}];
    if (n >= kTriesPerRound) return false;
    ++n;
    return true;
}

std::int32_t Holding(const EmpireController& empire, std::string_view resource) {
    if (!empire.Treasury) return 0;
    for (const ResourceContainer& c : empire.Treasury->Resources)
        if (c.resource && c.resource->Name() == resource) return c.Quantity;
    return 0;
}

bool HasGoods(const EmpireController& empire) {
    if (!empire.Treasury) return false;
    for (const ResourceContainer& c : empire.Treasury->Resources)
        if (c.resource && c.resource->IsRealResource && c.Quantity > 0) return true;
    return false;
}

/// Pays an eligible inner box of the named construction box, else of a box on its left in the
/// same row (a box opens once the one on its left is crossed). Boxes are named
/// ConstructionBox_RC: row, then column.
bool PayTowards(Engine& engine, const std::string& boxName) {
    const char row = boxName[boxName.size() - 2];
    const char column = boxName.back();
    InnerBox* best = nullptr;
    char bestColumn = 0;
    for (InnerBox* inner : engine.LiveComponents<InnerBox>()) {
        if (!inner->IsConstructionPart() || !inner->IsEgible() || inner->IsUsed() || !inner->Object().Parent()) continue;
        const std::string& name = inner->Object().Parent()->Name();
        if (name.size() != boxName.size() || name[name.size() - 2] != row) continue;
        const char c = name.back();
        if (c <= column && c >= bestColumn) {
            best = inner;
            bestColumn = c;
        }
    }
    return best && best->TapAction();
}

/// Harvests an eligible box of the field of that resource.
bool Harvest(Engine& engine, std::string_view resource) {
    for (HarvestingBox* box : engine.LiveComponents<HarvestingBox>()) {
        const SceneObject* field = box->Object().Parent();
        if (box->IsEgible() && !box->IsUsed() && field && field->Name().find(resource) != std::string::npos &&
            box->TapAction())
            return true;
    }
    return false;
}

bool PayBuilding(Engine& engine) {
    for (BuildingBox* box : engine.LiveComponents<BuildingBox>())
        if (box->IsEgible() && !box->IsUsed() && box->TapAction()) return true;
    return false;
}

BuildingController* Fortress(Engine& engine) {
    for (BuildingController* building : engine.LiveComponents<BuildingController>())
        if (building->Object().Name() == "Building_Fortress(Clone)") return building;
    return nullptr;
}

bool EndTurn(Engine& engine) {
    for (Button* b : engine.LiveComponents<Button>())
        if (Pressable(b) && b->Object().Name().find("TurnEnd") != std::string::npos) {
            b->Click();
            return true;
        }
    return false;
}

/// The popup shown, answered as a player who follows the page: the offered token taken, the
/// token's choice made and confirmed, the lesson's storage paid, every question answered yes.
BotOptions::Turn AnswerPopup(Engine& engine, Popup& popup, int step) {
    if (!popup.IsVisible()) return BotOptions::Turn::Wait;
    if (auto* selection = dynamic_cast<TokensSelectingPopup*>(&popup); selection && !selection->IsMulti() && selection->TokensSelector) {
        for (SelectableItem* item : selection->TokensSelector->Items())
            if (item->Toggle && item->Toggle->IsInteractable() && !item->Toggle->IsOn()) {
                item->Toggle->SetIsOn(true);
                return BotOptions::Turn::Acted;
            }
        return Press(selection->ButtonClose) ? BotOptions::Turn::Acted : BotOptions::Turn::Wait;
    }
    if (auto* token = dynamic_cast<TokenPopup*>(&popup)) {
        if (Press(token->ButtonOK)) return BotOptions::Turn::Acted;
        // The export's goods, the yield's die: the first the script leaves open.
        for (Toggle* t : engine.LiveComponents<Toggle>())
            if (t->IsActiveAndEnabled() && t->IsInteractable() && !t->IsOn() && t->Object().IsDescendantOf(popup.Object())) {
                t->SetIsOn(true);
                return BotOptions::Turn::Acted;
            }
        return Press(token->ButtonCancel) ? BotOptions::Turn::Acted : BotOptions::Turn::Wait;
    }
    if (step == 23) {
        // The fortress's storage: its open boxes paid, then the building closed.
        for (InnerBox* inner : popup.Object().GetComponentsInChildren<InnerBox>())
            if (!inner->IsUsed() && inner->IsEgible() && Press(inner->TapButton)) return BotOptions::Turn::Acted;
    }
    for (Button* answer : {popup.ButtonYes, popup.ButtonOk, popup.ButtonCancel, popup.ButtonNo})
        if (Press(answer)) return BotOptions::Turn::Acted;
    return BotOptions::Turn::Free;
}

/// What a player who follows the page does at this step in the expansion stage; the turn ends
/// when the page asks for it or when the lesson cannot be done this round.
BotOptions::Turn LessonMove(Engine& engine, int step, LessonState& state) {
    constexpr auto Acted = BotOptions::Turn::Acted;
    EmpireController* empire = GamePlayController::Empire(engine);
    const auto endTurn = [&] {
        if (!Try(engine, state, step, 0)) return BotOptions::Turn::Free;
        return EndTurn(engine) ? Acted : BotOptions::Turn::Wait;
    };
    const auto useToken = [&] {
        return EmpireOf(engine).IsTokenInteractable() && Try(engine, state, step, 1) && (EmpireOf(engine).TokenPopupShow(), true);
    };
    switch (step) {
    case 2:
    case 7:
        if (PayBuilding(engine)) return Acted;
        break;
    case 3:
    case 4:
        if (HasGoods(*empire) && useToken()) return Acted;
        break;
    case 8:
        if (PayTowards(engine, "ConstructionBox_00")) return Acted;
        break;
    case 9:
        if (PayTowards(engine, "ConstructionBox_01")) return Acted;
        break;
    case 11:
        if (PayTowards(engine, "ConstructionBox_20")) return Acted;
        break;
    case 12:
    case 18:
        if (useToken()) return Acted;
        break;
    case 13:
        if (Harvest(engine, "Wood")) return Acted;
        break;
    case 14:
        if (PayTowards(engine, "ConstructionBox_11")) return Acted;
        break;
    case 17:
        if (PayTowards(engine, "ConstructionBox_02")) return Acted;
        break;
    case 19:
        // The crowned box takes two stone (free with the yield) and a wood (from the field).
        if (Holding(*empire, "Stone") < 2 && Harvest(engine, "Stone")) return Acted;
        if (Holding(*empire, "Wood") < 1 && Harvest(engine, "Wood")) return Acted;
        if (PayTowards(engine, "ConstructionBox_12")) return Acted;
        break;
    case 20:
        if (const auto options = BotShapeDrag::Options(engine); !options.empty() && !options.front().empty() &&
            Try(engine, state, step, 2) && state.drag.Begin(engine, options.front().front()))
            return Acted;
        break;
    case 22:
    case 23:
        if (BuildingController* fortress = Fortress(engine); fortress && Try(engine, state, step, 3) && fortress->OnTap())
            return Acted;
        break;
    default:
        break;
    }
    return endTurn();
}

}  // namespace

std::vector<BotGameResult> TutorialBot::Run(BotOptions options, const std::function<void(int)>& onStep) {
    options.games = 1;
    Engine& engine = *engine_;
    options.beginGame = [&engine] {
        GameController* menu = GameController::Instance(engine);
        if (!menu) return false;
        // A first play of the tutorial's set offers the tutorial, which this player takes;
        // a player who answered that offer before starts the tutorial from the menu.
        MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(engine);
        MainMenu* panel = MainMenu::Shown(engine);
        if (prompt && panel && panel->Play && prompt->Offers(menu->FirstVillageSetId)) {
            panel->Play->Click();
            if (prompt->IsShown()) {
                prompt->StartTutorial();
                return true;
            }
            return false;
        }
        menu->PlayTutorial();
        return true;
    };
    auto lessons = std::make_shared<LessonState>();
    options.actFirst = [&engine, lessons] {
        const GameTutorialController* script = GameTutorialController::Instance(engine);
        if (!script || !script->IsEnabled()) return BotOptions::Turn::Free;
        TutorialController* tutorial = TutorialController::Instance(engine);
        if (tutorial && tutorial->VisibleObject && tutorial->VisibleObject->ActiveInHierarchy()) {
            // A page is read as soon as it is up; one coming in, waiting its delay or going out
            // is waited for.
            if (!tutorial->IsPopupShown()) return BotOptions::Turn::Wait;
            tutorial->TutorialPopup->PageNextOrClose();
            return BotOptions::Turn::Acted;
        }
        if (lessons->drag.Active()) {
            lessons->drag.Advance();
            return BotOptions::Turn::Wait;
        }
        // While the script runs nothing is left to chance: the roller is closed on the roll
        // the script set, popups are answered as the pages ask, and the sheet is played as
        // the step asks.
        const FadeImage* fade = FadeImage::Instance(engine);
        if (fade && fade->IsFading()) return BotOptions::Turn::Wait;
        const GamePlayController* game = GamePlayController::Instance(engine);
        RollerController* roller = game ? game->RollerController : nullptr;
        if (roller && roller->ButtonClose && Pressable(roller->ButtonClose)) {
            roller->ButtonClose->Click();
            return BotOptions::Turn::Acted;
        }
        if (Popup* popup = PopupsManager::ActivePopupIn(engine)) return AnswerPopup(engine, *popup, script->CurrentStep());
        EmpireController* empire = GamePlayController::Empire(engine);
        if (!empire || !empire->IsInteractable() || empire->StageIsDone() || empire->Stage() != EmpireStage::EmpireExpanding)
            return BotOptions::Turn::Wait;
        return LessonMove(engine, script->CurrentStep(), *lessons);
    };
    GameTutorialController* state = GameTutorialController::Instance(engine);
    const int connection = state ? state->OnStepRaised.Connect([&onStep](int step) {
        if (onStep) onStep(step);
    }) : -1;
    std::vector<BotGameResult> results = RandomBot(engine).Run(options);
    if (state) state->OnStepRaised.Disconnect(connection);
    return results;
}

int TutorialBot::StepsDone() const {
    const GameTutorialController* state = GameTutorialController::Instance(*engine_);
    return state ? state->CurrentStep() + 1 : 0;
}

int TutorialBot::StepsCount() const {
    const GameTutorialController* state = GameTutorialController::Instance(*engine_);
    return state ? state->StepsCount() : 0;
}

}  // namespace rh
