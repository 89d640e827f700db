/*
 * Carries one empire through its rounds. Populate or Restore prepares the state, RoundStart resets
 * it for a round, and Activate shows the object and starts the current stage. From then on a step
 * polls stageIsDone_ each frame and hands over to EmpireStageMachine, so callbacks end a stage by
 * setting that flag. Callbacks that may run late check that the object still lives, and
 * stageGeneration_ keeps a delayed StageDone from ending a later stage.
 */
#include "shell/AudioManager.h"
#include "game/EmpireController.h"

#include <algorithm>
#include <cstdio>

#include "commands/EmpireServices.h"
#include "dice/Dice.h"
#include "platform/events/GameEvent.h"
#include "game/GamePlayController.h"
#include "commands/GamePlayMofifiersController.h"
#include "game/EmpireStageMachine.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/content/TemplateLibrary.h"
#include "sheet/VillageTheme.h"
#include "sheet/BridgeController.h"
#include "sheet/ConstructionsController.h"
#include "sheet/FieldsController.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "tokens/TokenController.h"
#include "tokens/TokensManager.h"
#include "tokens/TokensSelectingPopup.h"
#include "tokens/TokensSelectingTooltip.h"
#include "treasury/TreasuryController.h"
#include "village/BuildingController.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"
#include "village/VillageController.h"

namespace rh {

// --- new game, resume, save ------------------------------------------------------------------------

void EmpireController::ThemeSetup(const VillageTheme* theme) {
    // Stored even when null, so an earlier theme is not kept; the background and the music then
    // stay as they were.
    theme_ = theme;
    if (!theme) {
        Log::Warning("village set " + std::to_string(villageSetId_) + " has no theme");
        return;
    }
    if (Background) Background->sprite = theme->Background;
    // The set's music cross-fades in (nothing when it plays already, as on a resume).
    if (AudioManager* audio = AudioManager::Instance(GetEngine())) audio->MusicPlay(theme->Music);
}

// Sets up the empire for a new game: resets its state, destroys the old sheets and copies new ones
// from the templates. A missing template or controller leaves that sheet out and the rest goes on.
// RegisterConnections comes last because its roots include the new village's popups.
void EmpireController::Populate(std::int32_t villageSetId, const VillageTheme* theme, const ElementsSet* villageSet) {
    villageSetId_ = villageSetId;
    ThemeSetup(theme);
    if (Treasury) Treasury->ResetAll();
    if (Modifiers) Modifiers->ResetToDefault();
    SheetFlush();
    // Emptied first: the buildings' storages register their elements while the village is
    // populated, before the rest of the sheet.
    commandsManager_.Flush();
    commandsManager_.SetEmpire(&EmpireOf(*this));
    if (!villageSet) Log::Warning("village set " + std::to_string(villageSetId) + " not found; the village is empty");
    if (SceneObject* copy = SheetCopy(villageControllerTemplate, "village")) {
        villageController_ = copy->GetComponent<VillageController>();
        if (villageController_ && villageSet) villageController_->Populate(villageSet);
    }
    if (SceneObject* copy = SheetCopy(constructionsControllerTemplate, "construction sheet")) {
        constructionsController_ = copy->GetComponent<ConstructionsController>();
        if (constructionsController_) {
            constructionsController_->HookBoxes();
            constructionsController_->ConnectSiblings();
        }
    }
    if (SceneObject* copy = SheetCopy(fieldsControllerTemplate, "fields")) {
        fieldsController_ = copy->GetComponent<FieldsController>();
        if (fieldsController_) fieldsController_->Populate(fieldsSet);
    }
    commandsManager_.RegisterConnections(ElementRoots());
    stage_ = EmpireStage::PreRoll;
    stageSubStep_ = 0;
}

// Rebuilds the empire from a save. The stage is just set here; it does not run until StageStart is
// called, as Activate does.
void EmpireController::Restore(const EmpireSaveData& data, const VillageTheme* theme) {
    stage_ = data.Stage;
    stageSubStep_ = data.StageSubStep;
    // The roller restores its own state; reopening it shows the saved roll again.
    if (stage_ == EmpireStage::DiceRollingWaiting) stage_ = EmpireStage::DiceRollingStart;
    // A save can hold a round whose outro has ended while the empire fades out: the frame's
    // save is written after the outro's transition, before the game moves on to the next
    // round. Nothing would end that round again, so the outro runs once more and ends it.
    if (stage_ == EmpireStage::RoundEnding) stage_ = EmpireStage::Outro;
    // Read after the two replacements above, so a save made in RoundEnding counts as a restored
    // outro as well.
    outroEntryRestored_ = stage_ == EmpireStage::Outro;
    villageSetId_ = data.VillageSetId;
    ThemeSetup(theme);
    SheetFlush();
    GamePlayController* game = GamePlayController::Instance(GetEngine());
    if (SceneObject* copy = SheetCopy(villageControllerTemplate, "village")) {
        villageController_ = copy->GetComponent<VillageController>();
        if (villageController_ && game) villageController_->Restore(data.VillageData, game->ElementsLibraries);
    }
    if (SceneObject* copy = SheetCopy(constructionsControllerTemplate, "construction sheet")) {
        constructionsController_ = copy->GetComponent<ConstructionsController>();
        if (constructionsController_) constructionsController_->Restore(data.ConstructionsData);
    }
    if (SceneObject* copy = SheetCopy(fieldsControllerTemplate, "fields")) {
        fieldsController_ = copy->GetComponent<FieldsController>();
        if (fieldsController_ && game) fieldsController_->Restore(data.FieldsData, game->ElementsLibraries);
    }
    // The treasury goes first, since the modifiers are restored against it.
    if (Treasury) Treasury->Restore(data.TreasuryData);
    if (Modifiers && Treasury) Modifiers->Restore(data.ModifiersData, *Treasury);
    tokensAvailable_ = TokensManager::TokensFind(GetEngine(), data.tokensOnTable);
    // An unset list means that no re-draw is in force, which differs from a re-draw that came out
    // empty; ActivateTokensSelectionPopup chooses its offer by this.
    randomizedTokens_.reset();
    if (data.randomizedTokens) randomizedTokens_ = TokensManager::TokensFind(GetEngine(), *data.randomizedTokens);
    isRandomizeTokensAllowed_ = false;
    TokenControllersFlush();
    for (const TokenControllerSaveData& token : data.tokenControllersData) TokenControllerCreate(token);
    diceResource_.clear();
    for (const auto& d : data.DiceResource) diceResource_.push_back(std::make_shared<DiceResource>(d));
    diceWorker_.clear();
    for (const auto& d : data.DiceWorker) diceWorker_.push_back(std::make_shared<DiceWorker>(d));
    BindDice(GetEngine(), diceResource_);
    BindDice(GetEngine(), diceWorker_);
    commandsManager_.SetEmpire(&EmpireOf(*this));
    commandsManager_.Restore(data.CommandsManagerData);
    // Needs the rebuilt village, as ElementRoots finds the popups through its buildings.
    commandsManager_.RestoreConnections(ElementRoots());
}

// Missing sheets, treasury or modifiers leave their part of the data at its defaults. Whether the
// stage is done and which claimed tokens still wait to be shown are not written, so a resumed
// stage is entered afresh through StageStart.
EmpireSaveData EmpireController::GenerateSaveData() const {
    EmpireSaveData data;
    data.VillageSetId = villageSetId_;
    data.Stage = stage_;
    data.StageSubStep = stageSubStep_;
    if (villageController_) data.VillageData = villageController_->GenerateSaveData();
    if (fieldsController_) data.FieldsData = fieldsController_->GenerateSaveData();
    if (constructionsController_) data.ConstructionsData = constructionsController_->GenerateSaveData();
    if (Treasury) data.TreasuryData = Treasury->GenerateSaveData();
    if (Modifiers) data.ModifiersData = Modifiers->GenerateSaveData();
    data.CommandsManagerData = commandsManager_.GenerateSaveData();
    data.tokensOnTable = TokensManager::NamesOf(tokensAvailable_);
    if (randomizedTokens_) data.randomizedTokens = TokensManager::NamesOf(*randomizedTokens_);
    for (const TokenController* t : TokenControllers()) data.tokenControllersData.push_back(t->GenerateSaveDataToken());
    for (const auto& d : diceResource_) data.DiceResource.push_back(*d);
    for (const auto& d : diceWorker_) data.DiceWorker.push_back(*d);
    return data;
}

// --- activation --------------------------------------------------------------------------------------

void EmpireController::Activate() {
    // The count tells a pending Deactivate that a newer request came. The object is shown before
    // the stage starts, because a hidden object's steps are stopped and StageStart may start one.
    ++activations_;
    Object().SetActive(true);
    Raise(OnRefreshEvent, &Object());
    StageStart();
}

// The hiding is packed into one function, handed to the fade-out or run at once. The callback runs
// before the object is hidden, so its listeners still find the empire shown.
void EmpireController::Deactivate(bool noFadeOut, std::function<void()> callback, MyTweenColor* fadeOutTween) {
    auto hide = [this, self = Object().Ref(), callback = std::move(callback)] {
        if (!self.Get() || IsDestroyed()) return;
        const std::uint64_t activations = activations_;
        if (callback) callback();
        // A callback that shows the empire again (a roll that closes at once) is the newer
        // request: hiding after it would end the stage it started.
        if (self.Get() && !IsDestroyed() && activations_ == activations) Object().SetActive(false);
    };
    FadeImage* fade = noFadeOut ? nullptr : FadeImage::Instance(GetEngine());
    // Without a fade layer in the scene the screen is taken as opaque at once.
    if (fade) fade->FadeOutStart(fadeOutTween, std::move(hide));
    else hide();
}

void EmpireController::FadeIn() {
    if (FadeImage* fade = FadeImage::Instance(GetEngine())) fade->FadeInStart();
}

void EmpireController::OnDisable() {
    // Hiding ends the stage process and any delayed StageDone (the engine stops the steps).
    ++stageGeneration_;
}

// --- the round ---------------------------------------------------------------------------------------

void EmpireController::RoundStart(std::vector<DiceResourcePtr> dicesResource, std::vector<DiceWorkerPtr> dicesWorker,
                                  TokenList availableTokens) {
    // Prepares the round's data and drops what the last one left, such as commands, modifiers and
    // claimed tokens. Nothing runs yet; the stage waits at PreRoll until StageStart is called.
    diceResource_ = std::move(dicesResource);
    diceWorker_ = std::move(dicesWorker);
    tokensAvailable_ = std::move(availableTokens);
    commandsManager_.CommandsFlush();
    if (Treasury) Treasury->ResetPeonsResourcesDiscountsBlueprints();
    if (Modifiers) Modifiers->ResetToDefault();
    TokenControllersFlush();
    commandsManager_.UsagePerTurnCountersReset();
    stageSubStep_ = 0;
    stage_ = EmpireStage::PreRoll;
}

void EmpireController::RoundNext() {
    // Ends the expansion after up to two questions: one when the treasury passes the test for one
    // peon, then one when a blueprint could still be placed. With neither, stageIsDone_ is set at
    // once; answering no leaves it false, so the stage goes on. Calls in another stage, or once
    // this one is done, are ignored.
    if (stage_ != EmpireStage::EmpireExpanding || stageIsDone_) return;
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    const ObjectRef self = Object().Ref();
    // Kept apart so that it can run straight away or as the first question's yes; the blueprints
    // are tested just then.
    auto second = [this, self, manager] {
        if (!self.Get() || IsDestroyed()) return;
        if (BlueprintsUsagePossibilityTest()) {
            ConfirmTurnEnd(manager ? manager->TurnEndConfirmationPopupBlueprint : nullptr, [this, self] {
                if (self.Get() && !IsDestroyed()) OnTurnEndConfirmation();
            });
        } else {
            stageIsDone_ = true;
        }
    };
    if (Treasury && Treasury->PeonTest(1, PeonAction::Unspecified))
        ConfirmTurnEnd(manager ? manager->TurnEndConfirmationPopup : nullptr, second);
    else
        second();
}

// A missing manager or popup counts as a yes, as otherwise the turn could not be ended.
void EmpireController::ConfirmTurnEnd(SceneObject* popup, std::function<void()> yes) {
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager || !popup) {
        Log::Warning("no turn-end confirmation popup in the scene; the turn ends without asking");
        yes();
        return;
    }
    // No: the player goes on expanding; nothing to do.
    manager->ShowPopup(*popup, {}, {}, std::move(yes), {});
}

// Tells whether a blueprint could still be placed. A count of used blueprints above zero settles
// it as false; otherwise the shapes are tried building by building, and the first that fits ends
// the search. A multi-use shape is tried even after use.
bool EmpireController::BlueprintsUsagePossibilityTest() const {
    if (Treasury && Treasury->BlueprintsUsed() > 0) return false;
    if (!constructionsController_) return false;
    for (std::int32_t i = 0; i < GetBuildingsNumber(); ++i) {
        const BuildingController* building = GetBuilding(i);
        if (!building) continue;
        for (const BuildingShape* shape : building->RetrieveBlueprints()) {
            // A one-use shape already built is offered no more. The blueprint tested is the
            // one the shape shows, a drawn one included.
            const auto* controller = shape->GetComponent<BuildingShapeController>();
            if (controller && !controller->isMultiUse && controller->IsUsed()) continue;
            if (constructionsController_->BlueprintTestIfFitsAnywhere(shape->CurrentSegments())) return true;
        }
    }
    return false;
}

// The claimed tokens go before the fade begins. The event is raised before the object is hidden,
// so a listener that activates this same empire again keeps it shown through the activation count
// in Deactivate.
void EmpireController::RoundFinalize() {
    TokenControllersFlush();
    const ObjectRef self = Object().Ref();
    Deactivate(false, [this, self] {
        if (self) Raise(OnEmpireExpandingEndedAndDeactivatedEvent, nullptr);
    }, EndTurnFadeOutTween);
}

void EmpireController::RefreshNow() { Raise(OnRefreshEvent, nullptr); }

// A zero delay sets the flag at once; another delay starts a step that remembers the current
// generation. If StageDone(2) is called in generation 7 and the next stage makes it 8, the step
// finds them unequal after two seconds and does nothing.
void EmpireController::StageDone(float delay) {
    if (delay == 0.0f) {
        stageIsDone_ = true;
        return;
    }
    const std::uint64_t generation = stageGeneration_;
    // The lambda captures nothing and takes its values as parameters, which the coroutine's frame
    // copies; captures would live in the temporary lambda, which is gone after this statement.
    StartStep([](EmpireController* self, float seconds, std::uint64_t gen) -> Step {
        co_await WaitSeconds{seconds};
        if (self->stageGeneration_ == gen) self->stageIsDone_ = true;
    }(this, delay, generation));
}

// Sets the dice stage before finishing, so the transition starts from InGameDiceRollingStart and
// not from the stage that offered the ability. A cancel keeps the stage and raises just the
// sub-step.
void EmpireController::OnPostRollAbilityUsed() {
    stage_ = EmpireStage::InGameDiceRollingStart;
    ++stageSubStep_;
    stageIsDone_ = true;
}

void EmpireController::OnPostRollAbilityCanceled() {
    ++stageSubStep_;
    stageIsDone_ = true;
}

// Each call shows one more waiting token, and the call that finds none ends the stage. Calls
// outside TokenClaiming are ignored.
void EmpireController::OnTokenAutoClaim() {
    if (stage_ != EmpireStage::TokenClaiming) return;
    if (!TokenAutoClaimShowNext()) stageIsDone_ = true;
}

// Takes entries off the front until one can be shown. For a queue of a destroyed token, one
// without a popup and one with a popup, the first call drops two, shows the third and returns
// true; the next call returns false.
bool EmpireController::TokenAutoClaimShowNext() {
    while (!tokenControllersToShow_.empty()) {
        const ClaimedToken next = tokenControllersToShow_.front();
        tokenControllersToShow_.erase(tokenControllersToShow_.begin());
        if (!next.ref.Get() || next.controller->IsDestroyed()) continue;
        // An auto-use token without a popup has nothing to show or claim.
        if (!next.controller->Popup()) continue;
        next.controller->PopupShow();
        return true;
    }
    return false;
}

std::vector<TokenController*> EmpireController::TokenControllers() const {
    std::vector<TokenController*> out;
    // The reference is asked first, since the plain controller pointer dangles once its object is
    // gone.
    for (const ClaimedToken& t : tokenControllers_)
        if (t.ref.Get() && !t.controller->IsDestroyed()) out.push_back(t.controller);
    return out;
}

// The copy enters tokenControllers_ before it has a token, so a caller that gives up on it has to
// take it out again.
TokenController* EmpireController::TokenControllerCopy() {
    if (!tokenControllerTemplate) {
        Log::Warning("the empire has no claimed-token template (tokenControllerTemplate)");
        return nullptr;
    }
    SceneObject* copy = Instantiate(*tokenControllerTemplate, &Object());
    auto* controller = copy ? copy->GetComponent<TokenController>() : nullptr;
    if (!controller) {
        Log::Warning("the claimed-token template holds no TokenController");
        if (copy) GetEngine().Destroy(*copy);
        return nullptr;
    }
    tokenControllers_.push_back({controller, copy->Ref()});
    return controller;
}

void EmpireController::TokenControllerCreate(const TokenList& tokens) {
    for (const Token* token : tokens) {
        TokenController* controller = TokenControllerCopy();
        if (!controller) return;
        controller->Setup(token);
        controller->Register();
    }
}

// A restored token goes through RestoreToken alone, without the Register call a new claim gets. If
// no token comes out, pop_back removes the entry that TokenControllerCopy has just added at the
// end.
void EmpireController::TokenControllerCreate(const TokenControllerSaveData& data) {
    TokenController* controller = TokenControllerCopy();
    if (!controller) return;
    controller->RestoreToken(data);
    if (!controller->Token()) {
        // Logged by the catalogue; a token the game no longer knows cannot be used.
        tokenControllers_.pop_back();
        controller->Discard();
    }
}

void EmpireController::TokenControllersFlush() {
    // The list is moved out and emptied before the first Discard, so code run by a Discard finds
    // no half-cleared list.
    const std::vector<ClaimedToken> claimed = std::move(tokenControllers_);
    tokenControllers_.clear();
    tokenControllersToShow_.clear();
    for (const ClaimedToken& t : claimed)
        if (t.ref.Get() && !t.controller->IsDestroyed()) t.controller->Discard();
}

void EmpireController::Raise(GameEvent* event, SceneObject* sender) {
    if (event) event->Trigger(sender);
}

// The popups go first: they are reached through the village's buildings and would be lost track of
// once the village is destroyed. Clearing the pointers afterwards makes a second call do nothing.
void EmpireController::SheetFlush() {
    if (villageController_)
        for (BuildingController* b : villageController_->Buildings()) b->PopupDestroy();
    for (Component* sheet : {static_cast<Component*>(villageController_), static_cast<Component*>(constructionsController_),
                             static_cast<Component*>(fieldsController_)})
        if (sheet) GetEngine().Destroy(sheet->Object());
    villageController_ = nullptr;
    constructionsController_ = nullptr;
    fieldsController_ = nullptr;
}

void EmpireController::OnDestroy() {
    // Buildings made while the empire was hidden never woke, so they cannot take their
    // popups (which live on the popups layer) with them.
    if (villageController_)
        for (BuildingController* b : villageController_->Buildings()) b->PopupDestroy();
}

// Gives the roots under which the empire's elements are found. A popup inside the empire's own
// tree is left out, since the first root already covers it and it would turn up twice.
std::vector<SceneObject*> EmpireController::ElementRoots() {
    std::vector<SceneObject*> roots{&Object()};
    if (villageController_)
        for (const BuildingController* b : villageController_->Buildings())
            if (SceneObject* popup = b->Popup(); popup && popup != &Object() && !popup->IsDescendantOf(Object()))
                roots.push_back(popup);
    return roots;
}

std::int32_t EmpireController::GetBuildingsNumber() const {
    return villageController_ ? villageController_->GetBuildingsNumber() : 0;
}

BuildingController* EmpireController::GetBuilding(std::int32_t index) const {
    return villageController_ ? villageController_->GetBuilding(index) : nullptr;
}

// The text in what serves the warning alone. A null result makes Populate and Restore leave this
// sheet out.
SceneObject* EmpireController::SheetCopy(const Template* sheetTemplate, const char* what) {
    if (!sheetTemplate) {
        Log::Warning(std::string("the empire has no ") + what + " template");
        return nullptr;
    }
    return Instantiate(*sheetTemplate, &Object());
}

void EmpireController::GameSave() {
    if (auto* g = GamePlayController::Instance(GetEngine())) g->GameSave();
}

// The flag is cleared before the listeners and Enter run, because a stage can end at once, as
// ActivateTokensSelectionPopup does for an empty offer, and clearing it later would wipe that out.
// Polling starts just when Enter returns true.
void EmpireController::StageStart() {
    ++stageGeneration_;
    stageIsDone_ = false;
    OnStageStarted.Emit(stage_);
    if (EmpireStageMachine(*this).Enter()) StartStep(StageProcess());
}

// Waits by polling, so the transition runs from this step and not inside the callback that set the
// flag. A flag already set lets it through without waiting for a frame.
Step EmpireController::StageProcess() {
    while (!stageIsDone_) co_await NextFrame{};
    StageTransition();
}

TokensSelectingPopup* EmpireController::TokenSelector() {
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager) return nullptr;
    if (manager->TokenSelectorPopup) return manager->TokenSelectorPopup;
    return manager->Object().GetComponentInChildren<TokensSelectingPopup>(true);
}

// Offers the re-drawn list if one is set, else the tokens on the table. A choice is accepted in
// TokenSelecting alone, so a late answer cannot end another stage.
void EmpireController::ActivateTokensSelectionPopup() {
    const TokenList& offer = randomizedTokens_ ? *randomizedTokens_ : tokensAvailable_;
    TokensSelectingPopup* popup = TokenSelector();
    // Nothing to choose (an empty table) or nowhere to choose it: the selection ends at once
    // with nothing selected, rather than waiting for a choice that cannot be made.
    if (offer.empty() || tokensToSelect_ <= 0 || !popup) {
        if (!popup && !offer.empty()) Log::Warning("no token selection popup in the popups layer; no token is claimed");
        stageIsDone_ = true;
        return;
    }
    // A table drawn short (the draw ran out of candidates) still lets the choice complete.
    const int count = std::min(tokensToSelect_, static_cast<std::int32_t>(offer.size()));
    const ObjectRef self = Object().Ref();
    popup->Activate(
        count, offer, isRandomizeTokensAllowed_,
        [this, self] {
            if (self.Get() && !IsDestroyed() && stage_ == EmpireStage::TokenSelecting) stageIsDone_ = true;
        },
        [this, self] {
            if (self.Get() && !IsDestroyed()) TokensRandomize();
        });
}

// Replaces the offer by a new draw. The stage is checked on the request and again in the callback
// of the popup's hiding, as it may have changed in between.
void EmpireController::TokensRandomize() {
    TokensSelectingPopup* popup = TokenSelector();
    if (!popup || stage_ != EmpireStage::TokenSelecting) return;
    const ObjectRef self = Object().Ref();
    auto redraw = [this, self] {
        if (!self.Get() || IsDestroyed() || stage_ != EmpireStage::TokenSelecting) return;
        const GamePlayController* game = GamePlayController::Instance(GetEngine());
        // The draw starts from the table's tokens, not from an earlier re-draw, and overwrites the
        // earlier result. It is stored before GameSave, so the save holds the tokens that are
        // offered next.
        randomizedTokens_ = TokensManager::RollDifferentTokens(GetEngine(), tokensAvailable_, game ? game->TokensOnTableNumber : 0,
                                                               game && game->TokensRollEgibleOnly);
        Raise(OnTokensRandomized, nullptr);
        GameSave();
        ActivateTokensSelectionPopup();
    };
    // Hidden without an answer (no handler runs), the dimmed background kept; the re-draw
    // follows once the popup is hidden and shows it again over the same background.
    popup->Deactivate(std::move(redraw), false);
}

// Puts the dice returned by the roll into the empire's lists. The same shared dice are appended to
// the caller's two lists, which must not be null, so the caller can tell them from dice already
// held. A die of another type is dropped.
void EmpireController::TakeDiceBack(std::vector<DiceResourcePtr>* returnedResources,
                                    std::vector<DiceWorkerPtr>* returnedWorkers) {
    GamePlayController* game = GamePlayController::Instance(GetEngine());
    if (!game) return;
    for (auto& d : game->DiceRollReturnDice()) {
        if (auto r = std::dynamic_pointer_cast<DiceResource>(d)) {
            diceResource_.push_back(r);
            returnedResources->push_back(r);
        } else if (auto w = std::dynamic_pointer_cast<DiceWorker>(d)) {
            diceWorker_.push_back(w);
            returnedWorkers->push_back(w);
        }
    }
}

// Pays out the given dice, resources before workers. A die giving two of a resource makes one Gain
// call and a quantity of zero makes none, while each worker die reaches PeonGain, even with zero.
void EmpireController::DicesResultsApply(const std::vector<DiceResourcePtr>& resources,
                                         const std::vector<DiceWorkerPtr>& workers) {
    if (!Treasury) return;
    // A face's result comes from the scene's die configurations (DiceResourceConfig,
    // DiceWorkerConfig); a face without a result gives nothing.
    for (const auto& d : resources) {
        const ResourceContainer result = d->Result();
        if (result.resource && result.Quantity != 0) Treasury->Gain(result, false);
    }
    for (const auto& d : workers) Treasury->PeonGain(d->Result(), false, PeonAction::Unspecified);
}

// The machine is a temporary built for this one call, as in StageStart, so what must last from
// stage to stage cannot be kept in it.
void EmpireController::StageTransition() { EmpireStageMachine(*this).Transition(); }

}  // namespace rh
