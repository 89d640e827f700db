/*
 * Gives the rest of the game access to the active empire without holding on to it. Each call
 * starts from Active, so it follows a change of empire, and with no empire it answers with null,
 * zero, false, -1 or an empty list, or does nothing. Changes to the sheet go through the empire's
 * command stack, and the game is saved when the stack reports that something was given or undone.
 * Token calls share one filter, so the button's state and the popup it opens agree on which tokens
 * are waiting.
 */
#include "game/GameEmpireServices.h"

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "commands/GamePlayMofifiersController.h"
#include "platform/log/Log.h"
#include "sheet/ConstructionsController.h"
#include "sheet/EmpireElement.h"
#include "sheet/FieldsController.h"
#include "shell/PopupsManager.h"
#include "tokens/TokenController.h"
#include "tokens/TokensSelectingTooltip.h"
#include "treasury/TreasuryController.h"
#include "village/VillageController.h"

namespace rh {

// Null while no empire is active, so each method here tests the result before using it.
EmpireController* GameEmpireServices::Active() const { return game_->EmpireActive(); }

TreasuryController* GameEmpireServices::Treasury() const {
    EmpireController* e = Active();
    return e ? e->Treasury : nullptr;
}

GamePlayMofifiersController* GameEmpireServices::Modifiers() const {
    EmpireController* e = Active();
    return e ? e->Modifiers : nullptr;
}

// An empty optional means that there were no modifiers to ask, which differs from save data of
// modifiers that hold nothing.
std::optional<GamePlayModifiersSaveData> GameEmpireServices::ModifiersSnapshot() const {
    if (const GamePlayMofifiersController* modifiers = Modifiers()) return modifiers->GenerateSaveData();
    return std::nullopt;
}

void GameEmpireServices::ModifiersRestore(const GamePlayModifiersSaveData& data) {
    GamePlayMofifiersController* modifiers = Modifiers();
    TreasuryController* treasury = Treasury();
    // The modifiers name resources; the treasury turns the names back into resources.
    if (modifiers && treasury) modifiers->Restore(data, *treasury);
}

std::int32_t GameEmpireServices::ElementRegister(EmpireElement& element) {
    EmpireController* e = Active();
    // -1 tells the element that it was not registered, as there is no empire to hold it.
    return e ? e->Commands().Register(element) : -1;
}

void GameEmpireServices::ElementUnregister(EmpireElement& element) {
    if (EmpireController* e = Active()) e->Commands().Unregister(element);
}

EmpireElement* GameEmpireServices::ElementGet(std::int32_t elementId) const {
    EmpireController* e = Active();
    // Only sheet elements register (ElementRegister takes an EmpireElement).
    return e ? static_cast<EmpireElement*>(e->Commands().GetElement(elementId)) : nullptr;
}

void GameEmpireServices::CommandGive(std::unique_ptr<Command> command) {
    EmpireController* e = Active();
    // A command the stack refuses changes nothing worth saving, so the save depends on the result.
    // Without an empire the command is destroyed when this call returns.
    if (e && e->Commands().Give(std::move(command))) game_->GameSave();
}

void GameEmpireServices::CommandUndo() {
    EmpireController* e = Active();
    if (!e) return;
    // An enlarged box shrinks first, even on an empty stack. The undo sound plays here with
    // the audio work.
    ReduceAnyEnlargedConstructionBox();
    // Saves only if a command was really undone; shrinking a box alone does not write the save.
    if (e->Commands().UndoNewest()) game_->GameSave();
}

bool GameEmpireServices::IsUndoPossible() const {
    EmpireController* e = Active();
    // A tutorial game rules out undo even when the stack has a command to take back.
    if (!e || game_->GameTutorialIsEnabled()) return false;
    return e->Commands().IsUndoPossible();
}

std::vector<std::shared_ptr<DiceResource>>* GameEmpireServices::GetDiceResource() const {
    EmpireController* e = Active();
    // Points to the empire's own list, not a copy: changes made through it reach the empire, and
    // it must not be kept beyond the empire's life.
    return e ? &e->diceResource_ : nullptr;
}

std::vector<std::shared_ptr<DiceWorker>>* GameEmpireServices::GetDiceWorker() const {
    EmpireController* e = Active();
    return e ? &e->diceWorker_ : nullptr;
}

void GameEmpireServices::TokensToSelectNumberIncrease(std::int32_t n) {
    // Adds to the present number and does not set it, so two calls with 1 raise it by 2. No limit
    // is applied here.
    if (EmpireController* e = Active()) e->tokensToSelect_ += n;
}

void GameEmpireServices::SetRandomizeTokensAllowed(bool allowed) {
    if (EmpireController* e = Active()) e->isRandomizeTokensAllowed_ = allowed;
}

// The number is the game's setting, but it reads as 0 while no empire is active.
std::int32_t GameEmpireServices::TokensOnTableNumber() const { return Active() ? game_->TokensOnTableNumber : 0; }

std::int32_t GameEmpireServices::TokensToSelectDefaultNumber() const {
    return Active() ? game_->TokensToSelectDefaultNumber : 0;
}

void GameEmpireServices::GameSave() {
    if (Active()) game_->GameSave();
}

namespace {
/// The claimed tokens the HUD's token button offers: neither auto-use nor used.
std::vector<TokenController*> WaitingTokens(const EmpireController& empire) {
    // Rebuilt on each call from the tokens' present state, in the empire's order. Of three tokens,
    // one auto-use and one with a usage counter of 1, only the third is returned.
    std::vector<TokenController*> out;
    for (TokenController* t : empire.TokenControllers())
        if (!t->IsAutoUse() && t->UsageCounter() <= 0) out.push_back(t);
    return out;
}
}  // namespace

bool GameEmpireServices::IsTokenInteractable() const {
    const EmpireController* e = Active();
    if (!e || WaitingTokens(*e).empty()) return false;
    // Waiting tokens are not enough: the tutorial has the last word on whether the button may be
    // pressed.
    return game_->GameTutorialTokenIsActive();
}

void GameEmpireServices::TokenPopupShow() {
    const EmpireController* e = Active();
    if (!e) return;
    const std::vector<TokenController*> waiting = WaitingTokens(*e);
    // A single waiting token opens its own popup directly, as there is nothing to choose. Two or
    // more go to the chooser, and none opens nothing.
    if (waiting.size() == 1) {
        waiting.front()->PopupShow();
    } else if (waiting.size() > 1) {
        PopupsManager* manager = PopupsManager::Instance(game_->GetEngine());
        TokensSelectingTooltip* chooser = manager ? manager->TokenSelectingTooltip : nullptr;
        // Used when the manager's field is unset. The result is not stored, so the search is
        // repeated at the next press.
        if (!chooser && manager) chooser = manager->Object().GetComponentInChildren<TokensSelectingTooltip>(true);
        if (chooser) chooser->Activate(waiting);
        else Log::Warning("no token chooser (TokensSelectingTooltip) in the popups layer");
    }
}

bool GameEmpireServices::IsTurnEndActive() const {
    const EmpireController* e = Active();
    // Every stage but the outro counts as active, including those in which the empire is not
    // interactable.
    return e && e->Stage() != EmpireStage::Outro;
}

const Template* GameEmpireServices::BuildingPopupTemplate() const {
    const EmpireController* e = Active();
    return e ? e->BuildingPopupTemplate : nullptr;
}

const VillageTheme* GameEmpireServices::Theme() const {
    const EmpireController* e = Active();
    return e ? e->Theme() : nullptr;
}

SceneObject* GameEmpireServices::EmpireObject() const {
    EmpireController* e = Active();
    return e ? &e->Object() : nullptr;
}

bool GameEmpireServices::IsInteractable() const {
    const EmpireController* e = Active();
    return e && e->IsInteractable();
}

bool GameEmpireServices::StageIsDone() const {
    const EmpireController* e = Active();
    // False can mean either that the stage is still running or that there is no empire, so it does
    // not prove that a stage is in progress.
    return e && e->StageIsDone();
}

ConstructionsController* GameEmpireServices::Constructions() const {
    EmpireController* e = Active();
    return e ? e->Constructions() : nullptr;
}

BridgeController* GameEmpireServices::GetBridge(std::int32_t bridgeId) const {
    auto* c = Constructions();
    return c ? c->GetBridge(bridgeId) : nullptr;
}

bool GameEmpireServices::IsAnyConstructionBoxEnlarged() const {
    auto* c = Constructions();
    return c && c->isAnyConstructionBoxEnlarged();
}

void GameEmpireServices::ReduceAnyEnlargedConstructionBox() {
    if (auto* c = Constructions()) c->ReduceEnlargedConstructionBoxes();
}

std::vector<ConstructionBox*> GameEmpireServices::ImperialConstructionBoxes() const {
    auto* c = Constructions();
    return c ? c->ImperialBoxes() : std::vector<ConstructionBox*>{};
}

bool GameEmpireServices::ConstructionRowCompletionTest(std::int32_t row) const {
    auto* c = Constructions();
    // Without constructions a row counts as not complete, so nothing is awarded on the strength of
    // a missing sheet.
    return c && c->RowCompletionTest(row);
}

bool GameEmpireServices::BridgesCompletionTest() const {
    auto* c = Constructions();
    return c && c->BridgestCompletionTest();
}

std::vector<FieldController*> GameEmpireServices::Fields() const {
    EmpireController* e = Active();
    // Returned by value, so a caller can loop over it while the empire's own list changes; the
    // controllers it points to are not copied. The list is empty when the empire has no fields
    // controller.
    return e && e->Fields() ? e->Fields()->Fields() : std::vector<FieldController*>{};
}

std::vector<BuildingController*> GameEmpireServices::Buildings() const {
    EmpireController* e = Active();
    return e && e->Village() ? e->Village()->Buildings() : std::vector<BuildingController*>{};
}

void GameEmpireServices::RoundOutroDelayIncrease(float seconds) {
    // The empire keeps the delay, so a request made without one is lost and is not applied to a
    // later empire.
    if (EmpireController* e = Active()) e->RoundOutroDelayIncrease(seconds);
}

}  // namespace rh
