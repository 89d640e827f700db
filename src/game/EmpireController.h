#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/CommandsManager.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "game/EmpireSaveData.h"
#include "game/EmpireStage.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Signal.h"
#include "tokens/Token.h"
#include "treasury/PeonAction.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class BridgeController;
class BuildingController;
class ConstructionBox;
class ConstructionsController;
class ElementsSet;
class EmpireElement;
class FieldsController;
class GameEvent;
class GamePlayMofifiersController;
class MyTweenColor;
class Resource;
class SpriteRenderer;
class TreasuryController;
class TokenController;
class TokensSelectingPopup;
class VillageController;
class VillageTheme;
class Template;

using DiceResourcePtr = std::shared_ptr<DiceResource>;
using DiceWorkerPtr = std::shared_ptr<DiceWorker>;

/// The player's empire: the sheet, its treasury and play modifiers, and the round that runs on
/// it. One copy per game, made by the gameplay controller from the empire template.
///
/// Every round passes through the stages of EmpireStage. Each stage is entered by StageStart:
/// it clears the done flag, does the stage's entry work and (except for the two roller
/// openings) starts the stage process, a step that checks the flag at once and then once per
/// frame and, when it is set, does the stage's transition and starts the next stage. Hiding
/// the empire ends the running process; activating it starts the current stage again.
///
/// Rules reach the running empire through their game's EmpireServices (EmpireOf), which the
/// gameplay controller serves from its empire.
class EmpireController : public Component {
public:
    // --- set in the empire template ------------------------------------------------------------
    TreasuryController* Treasury = nullptr;
    GamePlayMofifiersController* Modifiers = nullptr;
    /// Shows the village theme's background; optional.
    SpriteRenderer* Background = nullptr;
    GameEvent* OnRefreshEvent = nullptr;
    GameEvent* OnEmpireExpandingEndedAndDeactivatedEvent = nullptr;
    GameEvent* OnEmpireExpandingEndedEvent = nullptr;
    GameEvent* OnEmpireExpandingStartedEvent = nullptr;
    GameEvent* OnPostRollStartedEvent = nullptr;
    GameEvent* OnChooseTokenStarted = nullptr;
    GameEvent* OnTokensRandomized = nullptr;
    GameEvent* OnFinalRoundOutroEvent = nullptr;
    /// The fade at the end of a round; the default fade when unset.
    MyTweenColor* EndTurnFadeOutTween = nullptr;
    /// The building popup, one copy per building (on the popups layer).
    const Template* BuildingPopupTemplate = nullptr;
    /// The sheet: copied under the empire on a new game and on resume.
    const Template* villageControllerTemplate = nullptr;
    const Template* constructionsControllerTemplate = nullptr;
    const Template* fieldsControllerTemplate = nullptr;
    const ElementsSet* fieldsSet = nullptr;
    /// One claimed favor token (a TokenController), copied under the empire per token claimed.
    const Template* tokenControllerTemplate = nullptr;

    /// Observers of stage entries (the bot's statistics, tests); runs at the start of every
    /// StageStart, before the entry work.
    Signal<EmpireStage> OnStageStarted;

    // --- instance operations -------------------------------------------------------------------
    /// New game: the village from villageSet (none: an empty village), the construction
    /// sheet, the fields, then every element registered.
    void Populate(std::int32_t villageSetId, const VillageTheme* theme, const ElementsSet* villageSet = nullptr);
    void Restore(const EmpireSaveData& data, const VillageTheme* theme);
    EmpireSaveData GenerateSaveData() const;

    /// Shows the empire, raises OnRefreshEvent (sender: the empire) and starts the current stage.
    void Activate();
    /// With noFadeOut: runs the callback, then hides the empire. Otherwise fades the screen out
    /// (the default fade when fadeOutTween is null) and does the same when it is opaque.
    void Deactivate(bool noFadeOut, std::function<void()> callback, MyTweenColor* fadeOutTween);

    void RoundStart(std::vector<DiceResourcePtr> dicesResource, std::vector<DiceWorkerPtr> dicesWorker,
                    TokenList availableTokens);
    /// The turn-end button: asks the player to confirm where the rules want it (the popups
    /// layer's TurnEndConfirmationPopup while general peons remain, then its blueprint
    /// confirmation while a blueprint could be placed), then ends the empire-expanding stage.
    /// Ignored outside EmpireExpanding; a press while a confirmation is open shows it again.
    void RoundNext();
    /// The round's end: flushes the claimed tokens, fades out and then raises
    /// OnEmpireExpandingEndedAndDeactivatedEvent (the gameplay controller ends the round on it).
    void RoundFinalize();
    void RefreshNow();
    bool IsInteractable() const { return stage_ == EmpireStage::EmpireExpanding; }
    /// With a delay (scaled seconds) other than 0, marks the stage done after it; else at once.
    void StageDone(float delay = 0.0f);
    void RoundOutroDelayIncrease(float deltaTime) { outroDelay_ += deltaTime; }
    /// Seconds the running outro waits (set to 0 as it starts, lengthened by its listeners).
    float RoundOutroDelay() const { return outroDelay_; }
    void DecreaseStageSubstep() { --stageSubStep_; }
    /// The village's building count (0 without a village) and the building at an index
    /// (nullptr at or beyond the count).
    std::int32_t GetBuildingsNumber() const;
    BuildingController* GetBuilding(std::int32_t index) const;
    /// False once a blueprint was used this round; otherwise whether some blueprint that a
    /// building offers (its shapes, less one-use shapes already built) fits anywhere on the
    /// construction sheet, as the shape shows it now.
    bool BlueprintsUsagePossibilityTest() const;
    ConstructionsController* Constructions() const { return constructionsController_; }
    VillageController* Village() const { return villageController_; }
    /// The roots under which the sheet's elements lie: the empire, then each building popup
    /// that lives elsewhere (on the popups layer).
    std::vector<SceneObject*> ElementRoots();
    FieldsController* Fields() const { return fieldsController_; }

    void OnPreRollAbilityUsed() { stageIsDone_ = true; }
    void OnPreRollAbilityCanceled() { stageIsDone_ = true; }
    void OnPostRollAbilityUsed();
    void OnPostRollAbilityCanceled();
    void OnTurnEndConfirmation() { stageIsDone_ = true; }
    /// The auto-use tokens' claim events (bound in the empire template): in TokenClaiming,
    /// shows the next auto-use token's popup, or ends the stage when none is left.
    void OnTokenAutoClaim();

    CommandsManager& Commands() { return commandsManager_; }
    const CommandsManager& Commands() const { return commandsManager_; }
    EmpireStage Stage() const { return stage_; }
    std::int32_t StageSubStep() const { return stageSubStep_; }
    bool StageIsDone() const { return stageIsDone_; }
    std::int32_t VillageSetId() const { return villageSetId_; }
    const VillageTheme* Theme() const { return theme_; }
    std::int32_t TokensToSelect() const { return tokensToSelect_; }
    const TokenList& TokensAvailable() const { return tokensAvailable_; }
    /// The offer after a re-draw; nothing until one happens (it then stays for the game).
    const std::optional<TokenList>& RandomizedTokens() const { return randomizedTokens_; }
    bool IsRandomizeTokensAllowed() const { return isRandomizeTokensAllowed_; }
    /// The claimed tokens of the round, in claim order (destroyed ones left out).
    std::vector<TokenController*> TokenControllers() const;
    /// One claimed token per token, in order: a copy of tokenControllerTemplate under the
    /// empire, set up with the token and registered (the selection's picks, abilities).
    void TokenControllerCreate(const TokenList& tokens);
    const std::vector<DiceResourcePtr>& DiceResourceList() const { return diceResource_; }
    const std::vector<DiceWorkerPtr>& DiceWorkerList() const { return diceWorker_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class GameEmpireServices;
    friend class EmpireStageMachine;

    void ThemeSetup(const VillageTheme* theme);
    void StageStart();
    Step StageProcess();
    /// The stage's transition once it is done; starts the next stage.
    void StageTransition();
    void DicesResultsApply(const std::vector<DiceResourcePtr>& resources, const std::vector<DiceWorkerPtr>& workers);
    /// Takes the dice back from the roller and appends them to the empire's lists by kind.
    void TakeDiceBack(std::vector<DiceResourcePtr>* returnedResources, std::vector<DiceWorkerPtr>* returnedWorkers);
    void ActivateTokensSelectionPopup();
    /// The popups layer's token selection popup, or nullptr.
    TokensSelectingPopup* TokenSelector();
    /// The selection's re-draw answer: hides the popup, then draws a new offer, saves and
    /// opens the selection again.
    void TokensRandomize();
    /// One claimed token restored from its record; a record naming no known token is dropped.
    void TokenControllerCreate(const TokenControllerSaveData& data);
    TokenController* TokenControllerCopy();
    /// Discards every claimed token and empties the list.
    void TokenControllersFlush();
    /// Shows the first auto-use token still to show and takes it off the list; false when
    /// none is left.
    bool TokenAutoClaimShowNext();
    void Raise(GameEvent* event, SceneObject* sender);
    /// Fades the screen in (the default fade-in) when the scene has a fade layer.
    void FadeIn();
    /// Shows one turn-end confirmation and runs yes on its yes answer; without the popup in
    /// the scene (a content fault, logged) the answer is yes.
    void ConfirmTurnEnd(SceneObject* popup, std::function<void()> yes);
    void GameSave();
    /// Destroys the sheet's objects (a second Populate or Restore on the same empire).
    void SheetFlush();
    /// Copies a sheet template under the empire; nullptr (with a warning) without one.
    SceneObject* SheetCopy(const Template* sheetTemplate, const char* what);

    CommandsManager commandsManager_;
    EmpireStage stage_ = EmpireStage::PreRoll;
    bool stageIsDone_ = false;
    std::int32_t stageSubStep_ = 0;
    /// Scaled seconds the outro waits; 0 when it starts, lengthened by abilities.
    float outroDelay_ = 0.0f;
    /// Set by a restore into the outro: the saved state is written at the end of the frame in
    /// which the outro started, so the final round's outro event was raised (and its rewards
    /// paid) before that save; the restored outro does not raise it again.
    bool outroEntryRestored_ = false;
    std::vector<DiceResourcePtr> diceResource_;
    std::vector<DiceWorkerPtr> diceWorker_;
    TokenList tokensAvailable_;
    std::optional<TokenList> randomizedTokens_;
    /// A claimed token and the weak link that says whether it still exists.
    struct ClaimedToken {
        TokenController* controller = nullptr;
        ObjectRef ref;
    };
    std::vector<ClaimedToken> tokenControllers_;
    std::vector<ClaimedToken> tokenControllersToShow_;
    std::int32_t villageSetId_ = 0;
    const VillageTheme* theme_ = nullptr;
    VillageController* villageController_ = nullptr;
    ConstructionsController* constructionsController_ = nullptr;
    FieldsController* fieldsController_ = nullptr;
    std::int32_t tokensToSelect_ = 0;
    bool isRandomizeTokensAllowed_ = false;
    /// Bumps with every StageStart, so a delayed StageDone of an older stage does nothing.
    std::uint64_t stageGeneration_ = 0;
    /// Counts Activate calls, so a deactivation knows whether its callback showed it again.
    std::uint64_t activations_ = 0;
};

}  // namespace rh
