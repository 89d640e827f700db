#include "game/GameController.h"

#include "game/GamePlayController.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "shell/StartPanel.h"
#include "shell/TextSetter.h"

namespace rh {

GameController::~GameController() = default;

GameController* GameController::Instance(Engine& engine) {
    GameController* menu = engine.Services().Find<GameController>();
    return menu && !menu->IsDestroyed() ? menu : nullptr;
}

void GameController::Awake() {
    // One per engine: a second menu in the same game goes away.
    if (GameController* other = Instance(GetEngine()); other && other != this) {
        GetEngine().Destroy(Object());
        return;
    }
    GetEngine().Services().Provide<GameController>(this, Object().Ref());
    if (auto* panel = GetComponent<StartPanel>()) {
        const ObjectRef self = Object().Ref();
        if (panel->Play)
            panel->Play->OnClick.AddListener([this, self](const ActionArgs&) {
                if (self) PlaySet(FirstVillageSetId);
            });
        if (panel->Resume)
            panel->Resume->OnClick.AddListener([this, self](const ActionArgs&) {
                if (self) GameResume();
            });
    }
}

void GameController::OnEnable() { ResumeButtonRefresh(); }

void GameController::OnDestroy() { GetEngine().Services().Withdraw<GameController>(this); }

GamePlayController* GameController::Game() {
    if (!GamePlay) GamePlay = GamePlayController::Instance(GetEngine());
    return GamePlay;
}

void GameController::ResumeButtonRefresh() {
    if (auto* panel = GetComponent<StartPanel>(); panel && panel->Resume)
        panel->Resume->Object().SetActive(GameSaveManager::Of(GetEngine()).GameSavedExists());
}

void GameController::PlaySet(std::int32_t villageSetId, MyTweenColor* fadeOutTween) {
    Deactivate([this, villageSetId] {
        GamePlayController* game = Game();
        if (!game) {
            Log::Warning("no gameplay controller in the scene");
            Activate();
            return;
        }
        // Interim profile: the active profile's id comes with the profile work; 0 until then.
        game->GameStart(0, villageSetId, false);
    }, fadeOutTween);
}

void GameController::GameResume() {
    Deactivate([this] {
        GamePlayController* game = Game();
        if (game && game->GameResume()) return;
        // Keep what could not be resumed, so nothing is lost and the next game can save.
        const bool otherVersion = GameSaveFile::Status(GameSaveManager::Of(GetEngine())) == GameSaveStatus::OtherVersion;
        GameSaveManager::Of(GetEngine()).GameSaveSetAside();
        Activate();
        ResumeFailedPopupShow(otherVersion);
        OnResumeFailed.Emit();
    }, nullptr);
}

SceneObject* GameController::ResumeFailedPopup() const { return resumeFailedPopup_.Get(); }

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
    ResumeButtonRefresh();
    if (FadeImage* fade = FadeImage::Instance(GetEngine())) fade->FadeInStart();
}

void GameController::Deactivate(std::function<void()> callback, MyTweenColor* fadeOutTween) {
    auto hideThenCall = [this, self = Object().Ref(), callback = std::move(callback)] {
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
