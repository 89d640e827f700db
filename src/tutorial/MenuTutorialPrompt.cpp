/*
 * Puts a yes or no question between choosing a village set and starting the game. Offers decides
 * whether to ask, Show keeps the chosen set and opens the panel, and both answers meet in Answer,
 * which spends the offer in the settings and passes a set on through onPlay. Back closes the panel
 * without touching the settings, so the offer can come again.
 */
#include "tutorial/MenuTutorialPrompt.h"

#include "persistence/AppSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneService.h"
#include "shell/UiSound.h"
#include "tutorial/TutorialController.h"

namespace rh {

namespace {
constexpr const char* kGameStartSound = "game_start";
}  // namespace

MenuTutorialPrompt* MenuTutorialPrompt::Instance(Engine& engine) { return SceneService<MenuTutorialPrompt>(engine); }

void MenuTutorialPrompt::Awake() {
    GetEngine().Services().Provide<MenuTutorialPrompt>(this, Object().Ref());
    if (TutorialPromptPanel) TutorialPromptPanel->SetActive(false);
}

void MenuTutorialPrompt::OnDestroy() { GetEngine().Services().Withdraw<MenuTutorialPrompt>(this); }

bool MenuTutorialPrompt::Offers(std::int32_t villageSetId) const {
    const AppSettings* settings = Service<AppSettings>();
    const TutorialController* tutorial = TutorialController::Instance(GetEngine());
    return settings && tutorial && settings->Current.IsTutorialEnabled && villageSetId == tutorial->TutorialSetId;
}

void MenuTutorialPrompt::Show(std::int32_t villageSetId) {
    villageSetId_ = villageSetId;
    Object().SetActive(true);
    if (TutorialPromptPanel) TutorialPromptPanel->SetActive(true);
}

bool MenuTutorialPrompt::IsShown() const { return TutorialPromptPanel && TutorialPromptPanel->ActiveInHierarchy(); }

void MenuTutorialPrompt::StartTutorial() { Answer(true); }

void MenuTutorialPrompt::StartNoTutorial() { Answer(false); }

void MenuTutorialPrompt::Answer(bool tutorial) {
    if (!IsShown()) return;  // one answer per showing
    if (AppSettings* settings = Service<AppSettings>()) {
        settings->TutorialDisable();
        settings->Save();
    }
    // Hiding the panel makes IsShown false, so a second press returns at the top of Answer and
    // onPlay cannot run twice.
    if (TutorialPromptPanel) TutorialPromptPanel->SetActive(false);
    PlayUiSound(GetEngine(), kGameStartSound);
    const TutorialController* config = TutorialController::Instance(GetEngine());
    // Accepting takes the set from the controller. Declining, or accepting when the scene has no
    // controller, keeps the set given to Show; the flag passed to onPlay is the player's answer
    // either way.
    const std::int32_t set = tutorial && config ? config->TutorialSetId : villageSetId_;
    if (onPlay) onPlay(set, tutorial, GameStartFadeOutTween);
}

void MenuTutorialPrompt::Back() {
    if (TutorialPromptPanel) TutorialPromptPanel->SetActive(false);
    if (BackToMenu) BackToMenu->SetActive(true);
}

}  // namespace rh
