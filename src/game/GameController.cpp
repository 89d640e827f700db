/*
 * Runs the menu's side of the game flow, from a button press to a started or resumed game and
 * back. Starting and resuming both go through Deactivate, which fades the screen out, hides the
 * menu and only then runs the step that touches the gameplay controller. When that step fails, it
 * calls Activate, so the player gets the menu back instead of a dark screen. Questions are shown
 * in popup copies that are made on first use, kept by reference and reused.
 */
#include "game/GameController.h"

#include "game/AppController.h"
#include "game/GamePlayController.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "tutorial/TutorialController.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "persistence/ProfilesManager.h"
#include "shell/AudioManager.h"
#include "platform/gameservices/GameServices.h"
#include "shell/MainMenu.h"
#include "shell/MenuHints.h"
#include "shell/MenuPanel.h"
#include "shell/MenuPanelsManager.h"
#include "shell/Popup.h"
#include "shell/TextSetter.h"

namespace rh {

GameController::~GameController() = default;

GameController* GameController::Instance(Engine& engine) {
    // A menu already marked as destroyed can still be registered until OnDestroy withdraws it, so
    // it counts as absent here.
    GameController* menu = engine.Services().Find<GameController>();
    return menu && !menu->IsDestroyed() ? menu : nullptr;
}

void GameController::Awake() {
    // One per engine: a second menu in the same game goes away.
    if (GameController* other = Instance(GetEngine()); other && other != this) {
        GetEngine().Destroy(Object());
        return;
    }
    // Registered only after the test for another menu, so a duplicate does not take the place of
    // the first one.
    GetEngine().Services().Provide<GameController>(this, Object().Ref());
    if (MainMenu* panel = Menu()) {
        // The listeners test this reference before they use the captured pointer, so a click after
        // the menu's object is gone does nothing.
        const ObjectRef self = Object().Ref();
        if (panel->Play)
            panel->Play->OnClick.AddListener([this, self](const ActionArgs&) {
                if (self) PlayPressed();
            });
        if (panel->Resume)
            panel->Resume->OnClick.AddListener([this, self](const ActionArgs&) {
                if (self) GameResume();
            });
    }
}

void GameController::OnEnable() { ResumeButtonRefresh(); }

void GameController::TutorialPromptShow(MenuTutorialPrompt& prompt, std::int32_t villageSetId) {
    // Assigned rather than added, so showing the prompt again replaces the handler and one press
    // starts one game.
    prompt.onPlay = [this, self = Object().Ref()](std::int32_t set, bool tutorial, MyTweenColor* fade) {
        if (self.Get()) GameBegin(set, tutorial, fade);
    };
    prompt.Show(villageSetId);
}

void GameController::OnDestroy() { GetEngine().Services().Withdraw<GameController>(this); }

GamePlayController* GameController::Game() {
    // The search result is kept in the public field; while nothing is found, each call searches
    // again.
    if (!GamePlay) GamePlay = GamePlayController::Instance(GetEngine());
    return GamePlay;
}

MainMenu* GameController::Menu() const { return Object().GetComponentInChildren<MainMenu>(true); }

void GameController::ResumeButtonRefresh() {
    if (MainMenu* panel = Menu(); panel && panel->Resume)
        panel->Resume->Object().SetActive(GameSaveManager::Of(GetEngine()).GameSavedExists());
    // Has to follow the SetActive above, because the hint is given only when the Resume button's
    // own active flag is set.
    ResumeHint();
}

void GameController::ResumeHint() {
    if (const MainMenu* panel = MainMenu::Shown(GetEngine()); panel && panel->Resume && panel->Resume->Object().ActiveSelf())
        MenuHints::Show(GetEngine(), MenuHint::ResumeOffered);
}

void GameController::PlayPressed() {
    if (!GameSaveManager::Of(GetEngine()).GameSavedExists()) {
        PlayOrOfferTutorial();
        return;
    }
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    SceneObject* popup = manager ? PopupCopy(replaceSavePopup_, ReplaceSavePopupTemplate) : nullptr;
    if (!popup) {
        // Nothing to ask with: the saved game is kept rather than replaced unasked.
        Log::Warning("no question to ask before replacing the saved game; Play does nothing while one exists");
        return;
    }
    const ObjectRef self = Object().Ref();
    // The popup copy hangs under the popups layer, not under this menu, so its answer could come
    // after the menu is gone; the reference guards against that.
    manager->ShowPopup(*popup, PopupType::YesNo, {}, {}, [this, self] {
        if (self) PlayOrOfferTutorial();
    }, {});
}

void GameController::PlayOrOfferTutorial() {
    // The first play of the tutorial's set offers the tutorial game instead.
    if (!OfferTutorial(FirstVillageSetId)) PlaySet(FirstVillageSetId);
}

bool GameController::OfferTutorial(std::int32_t villageSetId) {
    MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(GetEngine());
    if (!prompt || !prompt->Offers(villageSetId)) return false;
    // True only means that the prompt is open. The game begins later, when the prompt calls
    // onPlay, so the caller must not start the set itself.
    TutorialPromptShow(*prompt, villageSetId);
    return true;
}

void GameController::LadderboardUIShow() {
    GameServices* services = Service<GameServices>();
    if (!services) return;
    if (!services->IsInitialised()) {
        services->Initialise();
        return;
    }
    if (LeaderboardPanel) MenuPanelsManager::ShowPanel(LeaderboardPanel->GetComponent<MenuPanel>());
}

void GameController::QuitPressed() {
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    SceneObject* popup = manager ? PopupCopy(quitPopup_, QuitPopupTemplate) : nullptr;
    // Unlike Play, which refuses to go on without its question, Quit goes ahead, so a scene with
    // no popup still lets the player leave.
    if (!popup) {
        AppController::QuitApp(GetEngine());
        return;
    }
    // The answer needs only the engine, so it captures that and not this menu.
    Engine* engine = &GetEngine();
    manager->ShowPopup(*popup, PopupType::YesNo, {}, {}, [engine] { AppController::QuitApp(*engine); }, {});
}

// Returns the copy held in the given reference, or makes one and stores it there. If the earlier
// copy was destroyed, the reference reads as null and a new copy is made. Null means that the
// layer, the template or the instantiation is lacking, and each caller decides what to do then.
SceneObject* GameController::PopupCopy(ObjectRef& copy, const Template* tmpl) {
    if (SceneObject* made = copy.Get()) return made;
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager || !tmpl) return nullptr;
    SceneObject* made = Instantiate(*tmpl, &manager->Object());
    if (!made) return nullptr;
    // Kept inactive so that it does not appear before ShowPopup opens it.
    made->SetActive(false);
    copy = made->Ref();
    return made;
}

void GameController::PlaySet(std::int32_t villageSetId, MyTweenColor* fadeOutTween) {
    GameBegin(villageSetId, false, fadeOutTween);
}

void GameController::PlayTutorial(MyTweenColor* fadeOutTween) {
    const TutorialController* tutorial = TutorialController::Instance(GetEngine());
    if (!tutorial) Log::Warning("no tutorial in the scene: the tutorial game starts on the first village set");
    GameBegin(tutorial ? tutorial->TutorialSetId : FirstVillageSetId, true, fadeOutTween);
}

// The controller and the profile are looked up inside the callback, so they are those present when
// the fade ends, not when the button was pressed.
void GameController::GameBegin(std::int32_t villageSetId, bool isTutorial, MyTweenColor* fadeOutTween) {
    Deactivate([this, villageSetId, isTutorial] {
        GamePlayController* game = Game();
        if (!game) {
            Log::Warning("no gameplay controller in the scene");
            // The menu is already hidden and the screen faded out at this point; without this call
            // the player would be left with neither menu nor game.
            Activate();
            return;
        }
        const ProfilesManager* profiles = GetEngine().Services().Find<ProfilesManager>();
        const Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
        // Profile id 0 stands in when there is no profiles manager or no active profile.
        game->GameStart(profile ? profile->Id() : 0, villageSetId, isTutorial);
    }, fadeOutTween);
}

void GameController::GameResume() {
    Deactivate([this] {
        GamePlayController* game = Game();
        if (game && game->GameResume()) return;
        // Keep what could not be resumed, so nothing is lost and the next game can save.
        const bool otherVersion = GameSaveFile::Status(GameSaveManager::Of(GetEngine())) == GameSaveStatus::OtherVersion;
        // The status is read before this call, since it moves the save that the status describes.
        // Activate comes after it, so that the Resume button is refreshed from what is left.
        GameSaveManager::Of(GetEngine()).GameSaveSetAside();
        Activate();
        ResumeFailedPopupShow(otherVersion);
        OnResumeFailed.Emit();
    }, nullptr);
}

SceneObject* GameController::ResumeFailedPopup() const { return resumeFailedPopup_.Get(); }

// An early return here skips only the popup; GameResume still raises OnResumeFailed afterwards.
void GameController::ResumeFailedPopupShow(bool otherVersion) {
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager) {
        Log::Warning("no popups layer in the scene: the failed resume is not shown");
        return;
    }
    if (!resumeFailedPopup_.Get()) {
        if (!ResumeFailedPopupTemplate) {
            Log::Warning("the game controller has no resume-failed popup template");
            return;
        }
        SceneObject* copy = Instantiate(*ResumeFailedPopupTemplate, &manager->Object());
        if (!copy) return;
        copy->SetActive(false);
        resumeFailedPopup_ = copy->Ref();
    }
    // The body says why: the copy's "Body" text is set before the popup shows (and enables it).
    if (SceneObject* body = resumeFailedPopup_.Get()->FindChild("Body"))
        if (auto* text = body->GetComponent<TextSetter>()) {
            // Set on each showing, because the copy is reused and would otherwise keep the reason
            // of the previous failure.
            text->Term = otherVersion ? ResumeOtherVersionTerm : ResumeFailedTerm;
            text->SetText();
        }
    manager->ShowPopup(*resumeFailedPopup_.Get(), {}, {}, {}, {});
}

void GameController::ExitToMenu() {
    if (GamePlayController* game = Game()) game->GameExit(false);
    else Activate();
}

void GameController::Activate() {
    Object().SetActive(true);
    // OnEnable refreshes the button too, but a menu that was already active is not enabled again,
    // so it is refreshed here as well.
    ResumeButtonRefresh();
    if (AudioManager* audio = AudioManager::Instance(GetEngine())) audio->MusicPlay(audio->MenuTheme);
    // Comes last, so the menu is in place before the screen clears.
    if (FadeImage* fade = FadeImage::Instance(GetEngine())) fade->FadeInStart();
}

// The callback is moved into the closure, which may run much later, at the end of the fade, or at
// once when there is no fade layer.
void GameController::Deactivate(std::function<void()> callback, MyTweenColor* fadeOutTween) {
    auto hideThenCall = [this, self = Object().Ref(), callback = std::move(callback)] {
        // The reference is tested first because IsDestroyed reads this object, which may no longer
        // exist when the fade ends. In that case the callback is dropped and no game starts.
        if (!self.Get() || IsDestroyed()) return;
        // Hidden before the callback (the screen is opaque by then, so the order is not seen),
        // so that a callback that shows the menu again (a failed resume) has the last word.
        Object().SetActive(false);
        if (callback) callback();
    };
    // Without a fade layer (a scene that has none) the menu is left at once.
    if (FadeImage* fade = FadeImage::Instance(GetEngine())) fade->FadeOutStart(fadeOutTween, std::move(hideThenCall));
    else hideThenCall();
}

}  // namespace rh
