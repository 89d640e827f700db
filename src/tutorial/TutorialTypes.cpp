/*
 * Binds the tutorial's components to the names that content uses for them: a type name, the fields
 * content may fill and the methods it may call. The strings are the link to the content, so a C++
 * member can be renamed freely while its string stays, but a changed string no longer matches
 * content written with the old one.
 */
#include "tutorial/TutorialTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/MyTweenColor.h"
#include "shell/PopupFields.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"

namespace rh {

void RegisterTutorialTypes(ComponentRegistry& registry) {
    registry.Register<GameTutorialController>("GameTutorialController")
        .Field("TurnEndUnlockedInSteps", &GameTutorialController::TurnEndUnlockedInSteps)
        .Field("TokenUnlockedInSteps", &GameTutorialController::TokenUnlockedInSteps)
        .Field("BuildingStorageUnlockedInSteps", &GameTutorialController::BuildingStorageUnlockedInSteps)
        .Field("TokensForcedSelectionInRound", &GameTutorialController::TokensForcedSelectionInRound);
    // The order of both step lists matters, because StepConfig uses a step's id as its index.
    // Their elements are read by DecodeField for TutorialStepCfg, so a new field of a step is
    // added there and not here.
    registry.Register<TutorialController>("TutorialController")
        .Field("TutorialSetId", &TutorialController::TutorialSetId)
        .Field("StepsInformations", &TutorialController::StepsInformations)
        .Field("GameStepsInformations", &TutorialController::GameStepsInformations)
        .Field("TutorialPopup", &TutorialController::TutorialPopup)
        .Field("VisibleObject", &TutorialController::VisibleObject)
        .Action("Dismiss", &TutorialController::Dismiss);
    // StartTutorial and StartNoTutorial are separate actions without parameters, each giving
    // Answer its fixed value. onPlay is left out because it is a function supplied by code.
    registry.Register<MenuTutorialPrompt>("MenuTutorialPrompt")
        .Field("TutorialPromptPanel", &MenuTutorialPrompt::TutorialPromptPanel)
        .Field("BackToMenu", &MenuTutorialPrompt::BackToMenu)
        .Field("GameStartFadeOutTween", &MenuTutorialPrompt::GameStartFadeOutTween)
        .Action("StartTutorial", &MenuTutorialPrompt::StartTutorial)
        .Action("StartNoTutorial", &MenuTutorialPrompt::StartNoTutorial)
        .Action("Back", &MenuTutorialPrompt::Back);
    auto popup = registry.Register<TutorialPopup>("TutorialPopup");
    // PopupFields works on the registration held in popup, and the popup's own fields are chained
    // onto its result. owner is not bound: the controller sets it when it wakes and again before
    // showing a step.
    PopupFields<TutorialPopup>(popup)
        .Field("TutorialMessage", &TutorialPopup::TutorialMessage)
        .Field("ButtonDismiss", &TutorialPopup::ButtonDismiss)
        .Field("ButtonNext", &TutorialPopup::ButtonNext)
        .Field("Background", &TutorialPopup::Background)
        .Field("TweenBackgroundShow", &TutorialPopup::TweenBackgroundShow)
        .Field("TweenBackgroundHide", &TutorialPopup::TweenBackgroundHide)
        .Action("PageNextOrClose", &TutorialPopup::PageNextOrClose)
        .Action("Close", &TutorialPopup::Close);
}

}  // namespace rh
