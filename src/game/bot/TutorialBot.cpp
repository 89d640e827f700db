#include "game/bot/TutorialBot.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "commands/EmpireServices.h"
#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "platform/ui/Button.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "platform/ui/Toggle.h"
#include "shell/PopupsManager.h"
#include "tokens/TokenPopup.h"
#include "shell/MainMenu.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"

namespace rh {

namespace {

/// The construction box whose crossing a step asks for, by its object name; none for the rest.
const char* LessonBox(int step) {
    switch (step) {
        case 8: return "ConstructionBox_00";
        case 11: return "ConstructionBox_20";
        case 14: return "ConstructionBox_11";
        case 17: return "ConstructionBox_02";
        case 19: return "ConstructionBox_12";
        default: return nullptr;
    }
}

bool Shown(const Component& c) { return c.IsActiveAndEnabled(); }

/// Pays an eligible inner box of the named construction box, else of a box on its left in the
/// same row (a box opens once the one on its left is crossed).
bool PayTowards(Engine& engine, const std::string& boxName) {
    // Named ConstructionBox_RC: row, then column.
    const char row = boxName[boxName.size() - 2];
    const char column = boxName.back();
    InnerBox* best = nullptr;
    char bestColumn = 0;
    for (InnerBox* inner : engine.FindObjectsOfType<InnerBox>()) {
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

/// What a player who follows the page does at this step, when it can be done now: true when
/// it did it.
bool LessonMove(Engine& engine, int step, std::set<std::pair<int, int>>& movesMade) {
    EmpireController* empire = GamePlayController::Empire(engine);
    if (!empire || !empire->IsInteractable() || empire->StageIsDone() || empire->Stage() != EmpireStage::EmpireExpanding)
        return false;
    // In the token popup the page asks for (the export's goods, a yield's die): a choice, then
    // its confirm; any other popup is answered as the random bot answers it.
    if (Popup* popup = PopupsManager::ActivePopupIn(engine)) {
        auto* token = dynamic_cast<TokenPopup*>(popup);
        if (!token || !token->IsVisible() || !(step == 4 || step == 12 || step == 18)) return false;
        if (token->ButtonOK && token->ButtonOK->IsActiveAndEnabled() && token->ButtonOK->IsInteractable()) {
            token->ButtonOK->Click();
            return true;
        }
        for (Toggle* t : engine.FindObjectsOfType<Toggle>())
            if (t->IsActiveAndEnabled() && t->IsInteractable() && !t->IsOn() && t->Object().IsDescendantOf(popup->Object())) {
                t->SetIsOn(true);
                return true;
            }
        return false;
    }
    // A waiting token the page asks to use (export, then the yields).
    // Once a round and step: a player who cancels the popup does not open it again and again.
    const GamePlayController* game = GamePlayController::Instance(engine);
    const std::pair<int, int> when{game ? game->Round() : 0, step};
    if ((step == 3 || step == 4 || step == 12 || step == 18) && EmpireOf(engine).IsTokenInteractable() &&
        !movesMade.contains(when)) {
        const TreasuryController* treasury = empire->Treasury;
        bool goods = step == 12 || step == 18;
        if (treasury)
            for (const ResourceContainer& c : treasury->Resources)
                if (c.resource && c.resource->IsRealResource && c.Quantity > 0) goods = true;
        if (goods) {
            movesMade.insert(when);
            EmpireOf(engine).TokenPopupShow();
            if (PopupsManager::ActivePopupIn(engine)) return true;
        }
    }
    if (step == 2 || step == 7) {
        for (BuildingBox* box : engine.FindObjectsOfType<BuildingBox>())
            if (box->IsEgible() && !box->IsUsed() && box->TapAction()) return true;
    }
    if (step == 13) {
        for (HarvestingBox* box : engine.FindObjectsOfType<HarvestingBox>()) {
            const SceneObject* field = box->Object().Parent();
            if (box->IsEgible() && field && field->Name().find("Wood") != std::string::npos && box->TapAction()) return true;
        }
    }
    if (const char* lesson = LessonBox(step); lesson && PayTowards(engine, lesson)) return true;
    // The moves below are made once a round and step (a popup a player closes, a turn end a
    // player takes back, are not forced again and again); the random choice goes on from there.
    const std::pair<int, int> once{when.first, 100 + step};
    if (movesMade.contains(once)) return false;
    if (step == 22) {
        for (BuildingController* building : engine.FindObjectsOfType<BuildingController>())
            if (building->Object().Name() == "Building_Fortress(Clone)") {
                movesMade.insert(once);
                return building->OnTap();
            }
    }
    // The steps that end a round: the page asks for the turn end.
    if (step == 5 || step == 9 || step == 15 || step == 21) {
        for (Button* b : engine.FindObjectsOfType<Button>())
            if (Shown(*b) && b->IsInteractable() && b->Object().Name().find("TurnEnd") != std::string::npos) {
                movesMade.insert(once);
                b->Click();
                return true;
            }
    }
    return false;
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
    auto movesMade = std::make_shared<std::set<std::pair<int, int>>>();
    options.actFirst = [&engine, movesMade] {
        TutorialController* tutorial = TutorialController::Instance(engine);
        if (!tutorial || !tutorial->VisibleObject || !tutorial->VisibleObject->ActiveInHierarchy()) {
            const GameTutorialController* state = GameTutorialController::Instance(engine);
            const bool lesson = state && state->IsEnabled() && LessonMove(engine, state->CurrentStep(), *movesMade);
            return lesson ? BotOptions::Turn::Acted : BotOptions::Turn::Free;
        }
        // A page is read as soon as it is up; one coming in, waiting its delay or going out
        // is waited for.
        if (!tutorial->IsPopupShown()) return BotOptions::Turn::Wait;
        tutorial->TutorialPopup->PageNextOrClose();
        return BotOptions::Turn::Acted;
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
