/*
 * Runs one game from its start or resume, through its rounds, to the summary and back to the menu.
 * GameNew and GameLoad both set up the game control, dice, tokens and empire and end in
 * StageStart, which launches StageProcess. That step waits for the done flag and then moves from
 * Init to EmpireExpanding, and from there to Init again or to GameSummary. The stage and round
 * live in gameControl_ and the empire in empireActive_; either can be missing, so code outside the
 * stage flow tests them. Callbacks handed to other systems first check that this object still
 * exists.
 */
#include "game/GamePlayController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "commands/EmpireServices.h"
#include "dice/Dice.h"
#include "dice/RollerController.h"
#include "game/GameConfig.h"
#include "game/GameController.h"
#include "game/GameSaveCheck.h"
#include "game/SaveFailedNotice.h"
#include "game/GameSummaryPopup.h"
#include "game/HudController.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "persistence/ProfilesManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"
#include "progression/AchievementTester.h"
#include "sheet/VillageTheme.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/SOElementsLibrary.h"
#include "tokens/TokensManager.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/TutorialController.h"
#include "shell/AppText.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "treasury/TreasuryController.h"

namespace rh {



GamePlayController::~GamePlayController() = default;

GamePlayController* GamePlayController::Instance(Engine& engine) { return SceneService<GamePlayController>(engine); }

// Null when there is no controller and also when the controller has no empire, so a caller needs
// one test for both.
EmpireController* GamePlayController::Empire(Engine& engine) {
    const GamePlayController* g = Instance(engine);
    return g ? g->empireActive_ : nullptr;
}

void GamePlayController::Awake() {
    ServiceRegistry& services = GetEngine().Services();
    // The first controller keeps the slot; a second one waking in the same engine does not replace
    // it.
    if (!services.Find<GamePlayController>()) services.Provide<GamePlayController>(this, Object().Ref());
    services.Provide<EmpireServices>(&empireServices_, Object().Ref());
    tutorial_ = GetComponent<GameTutorialController>();
    // Adding the component when content has none means that tutorial_ is set from Awake on. The
    // methods that still test it can be called earlier.
    if (!tutorial_) tutorial_ = &Object().AddComponent<GameTutorialController>();
    // A new tutorial step can lock or open things on the sheet, so the empire is refreshed and a
    // save asked for. GameNew starts the tutorial before it spawns the empire, and a step raised
    // while there is none is ignored.
    tutorial_->onStepRaised = [this](int) {
        if (!empireActive_) return;
        empireActive_->RefreshNow();
        GameSave();
    };
    tutorial_->roundNow = [this] { return Round(); };
    fingers_.FilterSet();
    services.Provide<AbilityHost>(&abilityHost_, Object().Ref());
    // The texts' "round" and "rounds_total" follow the running game of this controller.
    if (AppText* text = AppText::Instance(GetEngine()))
        text->SetRoundSource([self = Object().Ref(), this]() -> std::optional<AppText::RoundInfo> {
            // The text service keeps this lambda, so it checks the object before it touches
            // members. With no game running it reports no round.
            if (!self.Get() || IsDestroyed() || !gameControl_) return std::nullopt;
            return AppText::RoundInfo{Round(), RoundsTotal};
        });
}

void GamePlayController::OnDestroy() {
    ServiceRegistry& services = GetEngine().Services();
    // Undoes Awake: the services are withdrawn with the same pointers that were provided, and the
    // finger filter and round source are cleared because their lambdas point at this object.
    services.Withdraw<GamePlayController>(this);
    services.Withdraw<EmpireServices>(&empireServices_);
    services.Withdraw<AbilityHost>(&abilityHost_);
    fingers_.FilterClear();
    if (AppText* text = services.Find<AppText>()) text->SetRoundSource({});
}

void GamePlayController::OnEnable() { fingers_.Attach(); }

void GamePlayController::OnDisable() { fingers_.Detach(); }

// --- starting, resuming, leaving -------------------------------------------------------------------

void GamePlayController::GameStart(std::int32_t playerProfileId, std::int32_t villageSetId, bool isTutorial) {
    // Stored before the game is built, because GenerateSaveData writes it into each save.
    playerProfileId_ = playerProfileId;
    if (auto* touch = GetEngine().GetSystem<TouchLayer>()) touch->ClearFingers();
    // The old save goes before the new game is set up, so from here on the earlier game can no
    // longer be resumed.
    GameSaveManager::Of(GetEngine()).GameSavedDelete();
    Activate();
    GameNew(villageSetId, isTutorial);
}

// Returns false when the save cannot be loaded; GameLoad has then switched this object off again.
// Unlike GameStart, it leaves the save in place.
bool GamePlayController::GameResume() {
    if (auto* touch = GetEngine().GetSystem<TouchLayer>()) touch->ClearFingers();
    Activate();
    return GameLoad();
}

// Shared by starting and resuming. It clears what an earlier screen may have left open, the hint,
// the HUD and the roller, and only then switches the object on.
void GamePlayController::Activate() {
    MenuHintDismiss();
    HudShow(false);
    if (RollerController) {
        RollerController->host = &rollerHost_;
        ++rollId_;  // the closing below must not reopen an empire
        RollerController->Deactivate();
    }
    Object().SetActive(true);
}

// The order matters: Populate needs the spawned empire, and StageStart comes last because it reads
// gameControl_ and activates the empire. If no empire can be spawned, no stage starts.
void GamePlayController::GameNew(std::int32_t villageSetId, bool isTutorial) {
    saveFailureTold_ = false;
    tutorial_->NewGame(isTutorial);
    if (Profile* profile = ActiveProfile()) profile->GameStarted();
    gameControl_ = GameControl{};
    DiceInit();
    TokensDraw(isTutorial);
    EmpireSpawn();
    if (!empireActive_) return;
    empireActive_->Populate(villageSetId, ThemeOf(villageSetId), VillageSetOf(villageSetId));
    StageStart();
}

// Reads and checks the save before it changes the profile id, tokens, dice or empire, so a refused
// save leaves those as they were. Each failure logs a warning, switches the object off and returns
// false.
bool GamePlayController::GameLoad() {
    std::optional<GameplaySaveData> data;
    if (!GameSaveFile::Load(GameSaveManager::Of(GetEngine()), data) || !data) {
        Log::Warning("game loading failed");
        Object().SetActive(false);
        return false;
    }
    // The limits are this controller's own settings, so a save is measured against the content
    // loaded now.
    GameSaveLimits limits{RoundsTotal, DicesResourceNumber, DicesWorkerNumber, {}};
    // Without a library the test stays unset. The lambda holds its own copy of the ids and does
    // not go back to the library.
    if (VillagesLibrary)
        limits.villageSetExists = [sets = VillageSetIds()](std::int32_t id) {
            return std::find(sets.begin(), sets.end(), id) != sets.end();
        };
    if (const std::string fault = GameSaveCheck::Fault(*data, limits); !fault.empty()) {
        Log::Warning("Unable to load game: " + fault);
        Log::Warning("game loading failed");
        Object().SetActive(false);
        return false;
    }
    playerProfileId_ = data->PlayerProfileId;
    tokensInGame_ = TokensManager::TokensFind(GetEngine(), data->tokensInGame);
    DiceInit();
    EmpireSpawn();
    if (!empireActive_) {
        Log::Warning("game loading failed");
        Object().SetActive(false);
        return false;
    }
    saveFailureTold_ = false;
    tutorial_->Restore(data->GameTutirialData);
    if (RollerController) RollerController->Restore(data->DiceRollerData);
    // The done flag is not part of the save and starts as false. A save made in the Init stage
    // needs no special case: StageStart marks Init as done at once and RoundStart follows.
    gameControl_ = GameControl{data->GameControlData.RoundNumber, data->GameControlData.GameStage, false};
    empireActive_->Restore(data->EmpireData, ThemeOf(data->EmpireData.VillageSetId));
    StageStart();
    return true;
}

// The leaving work is one lambda, run at once or handed to the fade. It checks the object first
// because a fade ends later, when the controller may be gone. If a fade is asked for but the scene
// has none, the game leaves at once.
void GamePlayController::GameExit(bool isFadeOut) {
    auto leave = [this, self = Object().Ref()] {
        if (!self.Get() || IsDestroyed()) return;
        // A roller left open (the app closed during a roll) must not stay over the menu; its
        // state is in the save and the next start closes it properly.
        if (RollerController && RollerController->Object().ActiveSelf()) {
            ++rollId_;
            RollerController->Object().SetActive(false);
        }
        GameFlush();
        Object().SetActive(false);
        if (GameController* menu = GameController::Instance(GetEngine())) menu->Activate();
    };
    FadeImage* fade = isFadeOut ? FadeImage::Instance(GetEngine()) : nullptr;
    if (fade) fade->FadeOutStart(std::move(leave));
    else leave();
}

void GamePlayController::GameFlush() {
    // A save asked for in this frame is of the game being left: taken before it goes.
    GameSaveManager::Of(GetEngine()).FrameEnd();
    // Cleared before the objects are destroyed, so code that asks for the empire from here on
    // finds none.
    empireActive_ = nullptr;
    // The empires are gathered first and destroyed afterwards, so the child list is not walked
    // while it may change. Children without an EmpireController are left alone.
    std::vector<SceneObject*> empires;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (Object().Child(i)->GetComponent<EmpireController>()) empires.push_back(Object().Child(i));
    for (SceneObject* o : empires) GetEngine().Destroy(*o);
}

void GamePlayController::GameSave() {
    // Asked for at every change; the service serialises the newest state once, at the end of
    // the frame, and writes it off the main thread.
    GameSaveManager& saves = GameSaveManager::Of(GetEngine());
    saves.GameSaveRequest(
        [this, self = Object().Ref(), &saves]() -> std::optional<std::string> {
            // An empty answer means there is nothing to write, as when the controller went away
            // after the save was asked for.
            if (!self.Get() || IsDestroyed()) return std::nullopt;
            return GameSaveFile::Serialize(GenerateSaveData(), GameSaveFile::TypesOf(saves));
        },
        [this, self = Object().Ref()](GameSaveFailure failure) {
            if (!self.Get() || IsDestroyed() || saveFailureTold_) return;
            // Once per game: the player learns that this game cannot be kept, and why; play goes on.
            saveFailureTold_ = true;
            if (SaveFailedNotice* notice = SaveFailedNotice::Find(*this)) notice->Show(failure);
            else Log::Warning("no save-failed notice in the scene: the player is not told that saving fails");
        });
}

// Deletes the saved game; it does not write one that is still waiting.
void GamePlayController::GameSaveFlush() { GameSaveManager::Of(GetEngine()).GameSavedDelete(); }

// Starts from the created defaults and fills in only the parts that exist, so it can run without
// an empire, a game control or a roller. StageIsDone is left out, and GameLoad sets it to false.
GameplaySaveData GamePlayController::GenerateSaveData() const {
    GameplaySaveData data = GameplaySaveData::Create();
    data.PlayerProfileId = playerProfileId_;
    if (empireActive_) data.EmpireData = empireActive_->GenerateSaveData();
    if (gameControl_) {
        data.GameControlData.RoundNumber = gameControl_->RoundNumber;
        data.GameControlData.GameStage = gameControl_->GameStage;
    }
    if (tutorial_) data.GameTutirialData = tutorial_->GenerateSaveData();  // none before the controller wakes
    if (RollerController) data.DiceRollerData = RollerController->GenerateSaveData();
    data.tokensInGame = TokensManager::NamesOf(tokensInGame_);
    return data;
}

const ElementsLibrary* GamePlayController::GetElementsLibrary(std::int32_t libraryId) const {
    return ElementsLibrary::Find(ElementsLibraries, libraryId);
}

std::vector<std::int32_t> GamePlayController::VillageSetIds() const {
    std::vector<std::int32_t> ids;
    if (!VillagesLibrary) return ids;
    // The cast skips entries that are null or of another kind, so the result lists building sets
    // only.
    for (const auto& [id, set] : VillagesLibrary->Elements)
        if (dynamic_cast<const BuildingsElementsSet*>(set)) ids.push_back(id);
    return ids;
}

// Null without a library, and also when the entry is not a building set.
const BuildingsElementsSet* GamePlayController::VillageSetOf(std::int32_t villageSetId) const {
    if (!VillagesLibrary) return nullptr;
    return dynamic_cast<const BuildingsElementsSet*>(VillagesLibrary->GetElement(villageSetId));
}

// A theme linked on the set wins. Otherwise the id is used as an index into VillageThemes: with
// five themes listed, id 2 gives the third one, while ids -1 and 5 give null. Callers have to
// accept null.
const VillageTheme* GamePlayController::ThemeOf(std::int32_t villageSetId) const {
    if (VillagesLibrary) {
        const auto* set = dynamic_cast<const BuildingsElementsSet*>(VillagesLibrary->GetElement(villageSetId));
        if (set && set->Theme) return set->Theme;
    }
    if (villageSetId < 0 || static_cast<std::size_t>(villageSetId) >= VillageThemes.size()) return nullptr;
    return VillageThemes[static_cast<std::size_t>(villageSetId)];
}

// Clears before filling, so playing again does not add to the last game's dice: with
// DicesWorkerNumber at 2, each call leaves exactly two worker dice. They are new objects, so a
// pointer kept from the earlier game no longer belongs to these lists.
void GamePlayController::DiceInit() {
    diceResource_.clear();
    diceWorker_.clear();
    for (int i = 0; i < DicesResourceNumber; ++i) diceResource_.push_back(std::make_shared<DiceResource>());
    for (int i = 0; i < DicesWorkerNumber; ++i) diceWorker_.push_back(std::make_shared<DiceWorker>());
    BindDice(GetEngine(), diceResource_);
    BindDice(GetEngine(), diceWorker_);
}

// Reports failure by leaving empireActive_ null, which GameNew and GameLoad test right after the
// call.
void GamePlayController::EmpireSpawn() {
    empireActive_ = nullptr;
    if (!EmpireControllerTemplate) {
        Log::Warning("the gameplay controller has no empire template");
        return;
    }
    SceneObject* copy = Instantiate(*EmpireControllerTemplate, &Object());
    if (!copy) return;
    // Kept inactive while it is populated or restored; StageStart or OnRollDone activates it.
    copy->SetActive(false);
    empireActive_ = copy->GetComponent<EmpireController>();
    if (!empireActive_) {
        Log::Warning("the empire template has no EmpireController");
        // GameFlush finds empires by their component and would never remove this copy, so it is
        // destroyed here.
        GetEngine().Destroy(*copy);
    }
}

// --- the game stages ---------------------------------------------------------------------------------

void GamePlayController::StageDone() {
    // Only raises a flag, which StageProcess sees when it next looks. Raising it twice in one
    // stage changes nothing, and without a game it does nothing.
    if (gameControl_) gameControl_->StageIsDone = true;
}

void GamePlayController::StageStart() {
    if (!gameControl_) return;
    // One stage process at a time: a new game started from the summary (play again) must end
    // the summary's process, which would otherwise see the new game's done flag too. A
    // process that calls this from its transition ends right after it.
    StopAllSteps();
    // Has to come before the switch: Init sets the flag again below, and GameSummary does so
    // through PlayAgainPromptExit when there is no popup. Clearing it later would lose that and
    // leave the game waiting.
    gameControl_->StageIsDone = false;
    switch (gameControl_->GameStage) {
        case GameStage::GameSummary:
            HudShow(true);
            if (empireActive_) empireActive_->Activate();
            GameSummary();
            break;
        case GameStage::EmpireExpanding:
            HudShow(true);
            if (empireActive_) empireActive_->Activate();
            break;
        case GameStage::Init:
            // Init has nothing to wait for, so StageProcess can go straight on to RoundStart.
            gameControl_->StageIsDone = true;
            break;
    }
    // Launched after the switch, so a flag raised there is already visible to it.
    StartStep(StageProcess());
}

// Serves a single stage. After Init or EmpireExpanding it calls StageStart, which stops this step
// and launches the next, so no work may be added after those calls. An ordinary round goes Init,
// RoundStart, EmpireExpanding, RoundFinalize and Init again.
Step GamePlayController::StageProcess() {
    while (gameControl_ && !gameControl_->StageIsDone) co_await NextFrame{};
    if (!gameControl_) co_return;
    switch (gameControl_->GameStage) {
        case GameStage::Init:
            RoundStart();
            StageStart();
            break;
        case GameStage::EmpireExpanding:
            // The returned value is not needed here, since RoundFinalize has already stored the
            // next stage in gameControl_.
            RoundFinalize();
            StageStart();
            break;
        case GameStage::GameSummary:
            GameExit(true);
            break;
    }
}

// Needs a game control. The stage changes first, so that the save asked for at the end records
// EmpireExpanding and a resumed game does not start the round again.
void GamePlayController::RoundStart() {
    gameControl_->GameStage = GameStage::EmpireExpanding;
    if (empireActive_) empireActive_->RoundStart(diceResource_, diceWorker_, tokensInGame_);
    GameSave();
}

// Returns true when another round follows. With RoundsTotal at 8, round number 6 gives 7 >= 8,
// which is false, and moves on to 7; number 7 gives 8 >= 8 and leads to the summary.
bool GamePlayController::RoundFinalize() {
    AchievementTester::OnRoundEnd(GetEngine(), empireActive_ ? empireActive_->Constructions() : nullptr);
    // At or past the last round: a game never plays beyond its rounds.
    if (gameControl_->RoundNumber + 1 >= RoundsTotal) {
        gameControl_->GameStage = GameStage::GameSummary;
        // A finished game must not be offered for resuming, so its save goes as soon as the last
        // round ends.
        GameSaveManager::Of(GetEngine()).GameSavedDelete();
        return false;
    }
    ++gameControl_->RoundNumber;
    gameControl_->GameStage = GameStage::Init;
    HudShow(false);
    GameSave();
    return true;
}

void GamePlayController::GameSummary() {
    // Without an empire or a treasury the game counts as 0 points.
    const std::int32_t vp = empireActive_ && empireActive_->Treasury ? empireActive_->Treasury->VictoryPoints() : 0;
    const std::int32_t setId = empireActive_ ? empireActive_->VillageSetId() : 0;
    // The high score is read before this game counts, then raised: the profile's when there
    // is one (it also counts the game and the stars and saves), else this run's.
    std::int32_t highScore = InterimHighScore(setId);
    // The local highScore keeps the earlier value: with 40 stored and 55 points now, 55 is stored
    // but the popup gets 40, unless a profile replaces it below.
    interimHighScores_[setId] = std::max(highScore, vp);
    const GameConfig* config = GameConfig::Instance(GetEngine());
    const std::int32_t stars = config ? config->GetStars(vp) : 0;
    if (Profile* profile = ActiveProfile()) highScore = profile->GameSummaryCount(setId, vp, stars);
    OnGameSummary.Emit(vp);
    AchievementTester::OnGameSummary(GetEngine(), vp);
    GameSummaryPopup* popup = SummaryPopup();
    if (!popup) {
        // A scene without the summary would leave the game waiting forever: back to the menu.
        Log::Warning("no game summary popup in the scene; the game goes back to the menu");
        PlayAgainPromptExit();
        return;
    }
    // The popup keeps both callbacks until the player chooses, so each checks that this controller
    // still exists.
    const ObjectRef self = Object().Ref();
    popup->Activate(
        vp, highScore, stars,
        [this, self] {
            if (self.Get() && !IsDestroyed()) PlayAgainPromptPlay();
        },
        [this, self] {
            if (self.Get() && !IsDestroyed()) PlayAgainPromptExit();
        });
}

// Tries the link set in content, then the popups manager's children, then the whole scene. Null
// means that none of them has a summary.
GameSummaryPopup* GamePlayController::SummaryPopup() const {
    if (PopupsManager* manager = PopupsManager::Instance(GetEngine())) {
        if (manager->GameSummaryPopup) return manager->GameSummaryPopup;
        if (auto* p = manager->Object().GetComponentInChildren<GameSummaryPopup>(true)) return p;
    }
    return GetEngine().FindObjectOfType<GameSummaryPopup>(true);
}

// A profile that is not yet created counts as none, so GameNew and GameSummary record nothing in
// it.
Profile* GamePlayController::ActiveProfile() const {
    ProfilesManager* profiles = Service<ProfilesManager>();
    Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    return profile && profile->IsCreated() ? profile : nullptr;
}

std::int32_t GamePlayController::InterimHighScore(std::int32_t villageSetId) const {
    // Uses find, not the index operator, so asking about an unplayed village adds no entry; it
    // simply scores 0.
    const auto it = interimHighScores_.find(villageSetId);
    return it == interimHighScores_.end() ? 0 : it->second;
}

void GamePlayController::MenuHintDismiss() {
    // A menu hint left open (over the menu, over the summary) does not follow into the game;
    // it shows again the next time its screen opens, since it was not read to its end.
    if (TutorialController* pages = TutorialController::Instance(GetEngine())) pages->DismissMenuHint();
}

void GamePlayController::PlayAgainPromptPlay() {
    MenuHintDismiss();
    // Read before GameFlush, which clears empireActive_; afterwards the id would fall back to 0
    // and another village could start.
    const std::int32_t setId = empireActive_ ? empireActive_->VillageSetId() : 0;
    GameFlush();
    GameNew(setId, false);
}

// Leaves the exit to StageProcess, which sees the flag in the summary stage and calls GameExit
// with a fade.
void GamePlayController::PlayAgainPromptExit() { StageDone(); }

// --- dice --------------------------------------------------------------------------------------------

void GamePlayController::DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, int attempts,
                                       std::vector<std::shared_ptr<Dice>> previewDice,
                                       std::function<void()> onDiceRollStart) {
    // Without a roller the dice and the start callback are dropped here, and DiceRoll later goes
    // straight to OnRollDone.
    if (!RollerController) {
        Log::Warning("the gameplay controller has no dice roller; the dice are not rolled");
        return;
    }
    RollerController->host = &rollerHost_;
    RollerController->Setup(std::move(dices), attempts, std::move(previewDice), std::move(onDiceRollStart));
}

void GamePlayController::DiceRoll() {
    HudShow(false);
    if (!RollerController) {
        // Logged at the set-up; the round goes on with the dice as they are.
        OnRollDone();
        return;
    }
    // Numbers the rolls so that an outdated callback can be told apart. If this roll gets 4, its
    // callback acts only while rollId_ is still 4; Activate and GameExit raise it to 5 when they
    // close the roller, and the late callback is ignored.
    const std::uint64_t id = ++rollId_;
    const ObjectRef self = Object().Ref();
    RollerController->host = &rollerHost_;
    const VillageTheme* theme = empireActive_ ? empireActive_->Theme() : nullptr;
    const rh::RollerController::TableLook look =
        theme ? rh::RollerController::TableLook{theme->RollerGroundMaterial, theme->RollerGroundFillMaterial}
              : rh::RollerController::TableLook{};
    // The roller gets the address of a local, valid only during this call, or null when there is
    // no theme.
    RollerController->Activate(theme ? &look : nullptr, [this, self, id] {
        if (self.Get() && !IsDestroyed() && id == rollId_) OnRollDone();
    });
}

// Reached from the roller's callback, or directly when there is no roller, so the round continues
// either way.
void GamePlayController::OnRollDone() {
    HudShow(true);
    if (empireActive_) empireActive_->Activate();
}

std::vector<std::shared_ptr<Dice>> GamePlayController::DiceRollReturnDice() {
    return RollerController ? RollerController->ReturnDices() : std::vector<std::shared_ptr<Dice>>{};
}

// --- the HUD ----------------------------------------------------------------------------------------

void GamePlayController::HudShow(bool shown) {
    if (!HudController) return;
    // Set on each call, before the HUD is shown or hidden, so the HUD has its host by the time it
    // activates.
    HudController->SetHost(&hudHost_);
    if (shown) HudController->Activate();
    else HudController->Deactivate();
}

// --- tutorial pass-through ---------------------------------------------------------------------------

bool GamePlayController::GameTutorialIsEnabled() const { return tutorial_ && tutorial_->IsEnabled(); }

// The value -1 means that there is no tutorial controller to ask.
int GamePlayController::GameTutorialCurrentStep() const { return tutorial_ ? tutorial_->CurrentStep() : -1; }

bool GamePlayController::GameTutorialStep(int stepId) { return tutorial_ && tutorial_->Step(stepId); }

std::optional<std::array<int, 4>> GamePlayController::ScriptedRoll() const {
    return tutorial_ ? tutorial_->ScriptedRoll() : std::nullopt;
}

void GamePlayController::ScriptedRollShown() {
    if (tutorial_) tutorial_->Hear(PlayCue::ScriptedRollShown, {}, 0);
}

// A missing tutorial locks nothing, so the answer is then true; the building storage test below
// works the same way.
bool GamePlayController::GameTurnEndIsActive() const { return !tutorial_ || !tutorial_->IsTurnEndLocked(); }

bool GamePlayController::GameTutorialBuildingStorageIsActive() const {
    return !tutorial_ || !tutorial_->IsBuildingStorageLocked();
}

void GamePlayController::TokensDraw(bool isTutorial) {
    // The tutorial's script talks about these three, in this order.
    if (isTutorial)
        tokensInGame_ = TokensManager::TokensFind(GetEngine(), {"TokenAlly", "TokenYield", "TokenExport"});
    else
        tokensInGame_ = TokensManager::RollTokens(GetEngine(), TokensOnTableNumber, TokensRollEgibleOnly);
}

std::vector<bool> GamePlayController::GameTutorialTokensAvaililibity() const {
    // Without a tutorial all three slots are open. Otherwise the answer depends on the current
    // round.
    if (!tutorial_) return {true, true, true};
    const std::array<bool, 3> slots = tutorial_->TokensAvailibility(Round());
    return std::vector<bool>(slots.begin(), slots.end());
}

// The first test also protects the pointer: GameTutorialIsEnabled is false when tutorial_ is null,
// so the right-hand side is reached only with a tutorial present.
bool GamePlayController::GameTutorialTokenIsActive() const {
    // Outside the tutorial a waiting token may be used at any stage, the outro included; the
    // tutorial keeps tokens to the stages before the outro and to the steps that open them.
    return !GameTutorialIsEnabled() || (EmpireOf(*this).IsTurnEndActive() && !tutorial_->IsTokenLocked());
}

}  // namespace rh
