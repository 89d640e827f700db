#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/EmpireController.h"
#include "game/GameAbilityHost.h"
#include "game/GameEmpireServices.h"
#include "game/GameFingers.h"
#include "game/GameHudHost.h"
#include "game/GameRollerHost.h"
#include "game/GameStage.h"
#include "game/GameplaySaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace rh {

class BuildingsElementsSet;
class Dice;
class ElementsLibrary;
class SOElementsLibrary;
class GameSummaryPopup;
class GameTutorialController;
class Profile;
class HudController;
class RollerController;
class VillageTheme;
struct Finger;
class Template;

/// The game's round and stage while a game runs; StageIsDone is not saved.
struct GameControl {
    std::int32_t RoundNumber = 0;
    rh::GameStage GameStage = rh::GameStage::Init;
    bool StageIsDone = false;
};

/// The gameplay controller: the one gameplay object of the game scene. It owns the dice, the
/// favor tokens drawn for the game and the one empire; runs the game stages (a round starts,
/// the round is played, the game is summarised); writes the running game to the save after
/// every change and restores it from there. The roles it plays for the subsystems below it
/// are small objects of their own that it owns: the rules' EmpireServices, the HUD's host, the
/// roller's host and the attachment of the sheet's touch relay.
///
/// Game stages: StageStart clears the done flag, does the stage's entry work and starts the
/// stage process, which checks the flag at once and then once per frame and, when it is set,
/// does the transition (Init: RoundStart; EmpireExpanding: RoundFinalize; GameSummary: back to
/// the menu) and starts the next stage.
class GamePlayController : public Component {
public:
    ~GamePlayController() override;

    // --- configuration (scene) -----------------------------------------------------------------
    std::int32_t RoundsTotal = 8;
    std::int32_t DicesWorkerNumber = 1;
    std::int32_t DicesResourceNumber = 3;
    /// Tokens drawn for the game, and the most the player may select in a round.
    std::int32_t TokensOnTableNumber = 3;
    bool TokensRollEgibleOnly = true;
    std::int32_t TokensToSelectDefaultNumber = 1;
    const Template* EmpireControllerTemplate = nullptr;
    /// The gameplay HUD; served by this controller's HUD host.
    rh::HudController* HudController = nullptr;
    /// The dice roller of the scene; served by this controller's roller host.
    rh::RollerController* RollerController = nullptr;
    /// Village set id → the set's buildings (BuildingsElementsSet), whose Theme is the set's.
    const SOElementsLibrary* VillagesLibrary = nullptr;
    /// Village set id → theme, for a set the villages library lacks or whose set has no theme.
    std::vector<const VillageTheme*> VillageThemes;
    /// The sheet's element libraries; saved elements name theirs by Id.
    std::vector<const ElementsLibrary*> ElementsLibraries;

    /// Interim flag for the player's instant-roll setting until the settings work gives the
    /// player's setting; set by the app's --instant-roll.
    bool instantRollEnabled = false;

    // --- access --------------------------------------------------------------------------------
    /// The engine's gameplay controller (kept in its services; found by a search, inactive
    /// objects included, until it has awoken), or nullptr.
    static GamePlayController* Instance(Engine& engine);
    /// Its running empire, or nullptr.
    static EmpireController* Empire(Engine& engine);
    EmpireController* EmpireActive() const { return empireActive_; }
    /// This game's rules' context (the one it provides in its engine's services).
    EmpireServices& GameServices() { return empireServices_; }
    const EmpireServices& GameServices() const { return empireServices_; }
    /// What this game hands its HUD and its roller.
    HudHost& ForHud() { return hudHost_; }
    RollerHost& ForRoller() { return rollerHost_; }

    // --- game operations -----------------------------------------------------------------------
    /// Interim: profiles come with the profile work; the id is remembered as given.
    void GameStart(std::int32_t playerProfileId, std::int32_t villageSetId, bool isTutorial);
    /// False (after logging "game loading failed") when the save cannot be read; no game runs.
    bool GameResume();
    /// Leaves the game and shows the menu (GameController::Activate); keeps the save. With
    /// isFadeOut the screen fades out first.
    void GameExit(bool isFadeOut);
    void GameSave();
    void GameSaveFlush();
    GameplaySaveData GenerateSaveData() const;
    std::int32_t Round() const { return gameControl_ ? gameControl_->RoundNumber : 0; }
    const std::optional<GameControl>& Control() const { return gameControl_; }
    void EmpireExpandingEndedAndDeactivatedHandle() { StageDone(); }
    void StageDone();
    void PlayAgainPromptPlay();
    void PlayAgainPromptExit();
    /// Runs when the summary is reached, with the final victory points (the bot, tests),
    /// before the summary popup opens.
    Signal<std::int32_t> OnGameSummary;
    /// The summary popup of the scene: the popups layer's, else any in the scene.
    GameSummaryPopup* SummaryPopup() const;
    /// The best score of each village set in this run of the program (the profile keeps the
    /// lasting one; a game without profiles reads this).
    std::int32_t InterimHighScore(std::int32_t villageSetId) const;
    /// The active profile when the game has one and it is created; nullptr otherwise.
    Profile* ActiveProfile() const;

    // --- dice ----------------------------------------------------------------------------------
    void DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, int attempts,
                       std::vector<std::shared_ptr<Dice>> previewDice, std::function<void()> onDiceRollStart);
    void DiceRoll();
    void OnRollDone();
    std::vector<std::shared_ptr<Dice>> DiceRollReturnDice();

    // --- tutorial pass-through (the roller's host and the rest of the game) -------------------
    std::optional<std::array<int, 4>> ScriptedRoll() const;
    void ScriptedRollShown();
    bool GameTutorialIsEnabled() const;
    int GameTutorialCurrentStep() const;
    /// Raises stepId when it is the tutorial's next step (the sheet is refreshed and the game
    /// saved then); whether it did.
    bool GameTutorialStep(int stepId);
    bool GameTutorialTokenIsActive() const;
    /// The tutorial's per-slot availability of this round's token selection.
    std::vector<bool> GameTutorialTokensAvaililibity() const;
    bool GameTutorialBuildingStorageIsActive() const;
    bool GameTurnEndIsActive() const;
    /// The running game's tutorial state (made on this object when the scene has none).
    GameTutorialController& Tutorial() const { return *tutorial_; }

    /// The favor tokens on the table, in draw order.
    const TokenList& TokensInGame() const { return tokensInGame_; }
    /// The set's theme (VillagesLibrary), else the VillageThemes entry; nullptr without either.
    const VillageTheme* ThemeOf(std::int32_t villageSetId) const;
    /// The village set of that id in VillagesLibrary; nullptr when it holds none.
    const BuildingsElementsSet* VillageSetOf(std::int32_t villageSetId) const;
    /// The first library in ElementsLibraries with that Id, or nullptr.
    /// The ids of the village sets VillagesLibrary holds, in id order.
    std::vector<std::int32_t> VillageSetIds() const;
    const ElementsLibrary* GetElementsLibrary(std::int32_t libraryId) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Activate();
    void MenuHintDismiss();
    /// Shows or hides the HUD, handing it this game first.
    void HudShow(bool shown);
    void GameNew(std::int32_t villageSetId, bool isTutorial);
    bool GameLoad();
    void GameFlush();
    void DiceInit();
    /// The table of a new game: the tutorial's three tokens, or a draw of TokensOnTableNumber.
    void TokensDraw(bool isTutorial);
    void EmpireSpawn();
    void StageStart();
    Step StageProcess();
    void RoundStart();
    bool RoundFinalize();
    void GameSummary();

    std::int32_t playerProfileId_ = 0;
    std::optional<GameControl> gameControl_;
    std::vector<DiceResourcePtr> diceResource_;
    std::vector<DiceWorkerPtr> diceWorker_;
    /// The favor tokens drawn for this game, in draw order.
    TokenList tokensInGame_;
    EmpireController* empireActive_ = nullptr;
    GameTutorialController* tutorial_ = nullptr;
    /// The player was told this game cannot be saved (once per game).
    bool saveFailureTold_ = false;
    /// Interim profile (see InterimHighScore): village set id -> best score.
    std::map<std::int32_t, std::int32_t> interimHighScores_;
    /// Counts the roller's openings and closings by the game, so that a closing callback of
    /// an older opening (the roller closed at a game start) does nothing.
    std::uint64_t rollId_ = 0;

    GameEmpireServices empireServices_{*this};
    GameHudHost hudHost_{*this};
    GameRollerHost rollerHost_{*this};
    GameFingers fingers_{*this};
    GameAbilityHost abilityHost_{*this};
};

}  // namespace rh
