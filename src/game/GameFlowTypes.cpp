#include "game/GameFlowTypes.h"

#include "game/GameConfig.h"
#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "game/GamePlayController.h"
#include "game/GamePlayMofifiersController.h"
#include "game/GameSummaryPopup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/PopupFields.h"
#include "platform/content/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/VillageTheme.h"
#include "shell/MyTweenColor.h"
#include "treasury/TreasuryController.h"

namespace rh {

namespace {

void RegisterSummary(ComponentRegistry& registry) {
    registry.Register<GameConfig>("GameConfig")
        .Field("VillageUnlockPriceFirst", &GameConfig::VillageUnlockPriceFirst)
        .Field("VillageUnlockPriceDelta", &GameConfig::VillageUnlockPriceDelta)
        .Field("VillageUnlockPriceMax", &GameConfig::VillageUnlockPriceMax)
        .Field("VillageTotalCount", &GameConfig::VillageTotalCount)
        .Field("Ranks", &GameConfig::Ranks)
        .Field("Stars", &GameConfig::Stars);
    auto summary = registry.Register<GameSummaryPopup>("GameSummaryPopup");
    PopupFields<GameSummaryPopup>(summary)
        .Field("StarActiveColor", &GameSummaryPopup::StarActiveColor)
        .Field("StarInactiveColor", &GameSummaryPopup::StarInactiveColor)
        .Field("YourScoreText", &GameSummaryPopup::YourScoreText)
        .Field("HighScoreText", &GameSummaryPopup::HighScoreText)
        .Field("NewRecordText", &GameSummaryPopup::NewRecordText)
        .Field("SharingMessage", &GameSummaryPopup::SharingMessage)
        .Field("ScoreLabel", &GameSummaryPopup::ScoreLabel)
        .Field("HighScoreLabel", &GameSummaryPopup::HighScoreLabel)
        .Field("Rank", &GameSummaryPopup::Rank)
        .Field("Stars", &GameSummaryPopup::Stars)
        .Field("ShareResultLabel", &GameSummaryPopup::ShareResultLabel)
        .Field("ShareSavedText", &GameSummaryPopup::ShareSavedText)
        .Field("ShareUnavailableText", &GameSummaryPopup::ShareUnavailableText)
        .Field("ShareFailedText", &GameSummaryPopup::ShareFailedText)
        .Action("Share", &GameSummaryPopup::Share);
}

}  // namespace

void RegisterGameFlowTypes(ComponentRegistry& registry) {
    RegisterSummary(registry);
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    // Its list starts empty and is changed only by play; content just places it on the empire.
    registry.Register<GamePlayMofifiersController>("GamePlayMofifiersController");
    // The village theme is the progression subsystem's asset; registered here until that
    // subsystem has a registration file of its own.
    registry.RegisterAsset<VillageTheme>("VillageTheme")
        .Field("Background", &VillageTheme::Background)
        .Field("RollerGroundMaterial", &VillageTheme::RollerGroundMaterial)
        .Field("RollerGroundFillMaterial", &VillageTheme::RollerGroundFillMaterial)
        .Field("Music", &VillageTheme::Music);

    registry.Register<GamePlayController>("GamePlayController")
        .Field("RoundsTotal", &GamePlayController::RoundsTotal)
        .Field("DicesWorkerNumber", &GamePlayController::DicesWorkerNumber)
        .Field("DicesResourceNumber", &GamePlayController::DicesResourceNumber)
        .Field("TokensOnTableNumber", &GamePlayController::TokensOnTableNumber)
        .Field("TokensRollEgibleOnly", &GamePlayController::TokensRollEgibleOnly)
        .Field("TokensToSelectDefaultNumber", &GamePlayController::TokensToSelectDefaultNumber)
        .Field("EmpireControllerTemplate", &GamePlayController::EmpireControllerTemplate)
        .Field("VillageThemes", &GamePlayController::VillageThemes)
        .Action("EmpireExpandingEndedAndDeactivatedHandle",
                &GamePlayController::EmpireExpandingEndedAndDeactivatedHandle)
        .Action("StageDone", &GamePlayController::StageDone)
        .Action("PlayAgainPromptPlay", &GamePlayController::PlayAgainPromptPlay)
        .Action("PlayAgainPromptExit", &GamePlayController::PlayAgainPromptExit)
        .Action("GameSave", &GamePlayController::GameSave);

    registry.Register<EmpireController>("EmpireController")
        .Field("Treasury", &EmpireController::Treasury)
        .Field("Modifiers", &EmpireController::Modifiers)
        .Field("Background", &EmpireController::Background)
        .Field("OnRefreshEvent", &EmpireController::OnRefreshEvent)
        .Field("OnEmpireExpandingEndedAndDeactivatedEvent", &EmpireController::OnEmpireExpandingEndedAndDeactivatedEvent)
        .Field("OnEmpireExpandingEndedEvent", &EmpireController::OnEmpireExpandingEndedEvent)
        .Field("OnEmpireExpandingStartedEvent", &EmpireController::OnEmpireExpandingStartedEvent)
        .Field("OnPostRollStartedEvent", &EmpireController::OnPostRollStartedEvent)
        .Field("OnChooseTokenStarted", &EmpireController::OnChooseTokenStarted)
        .Field("OnTokensRandomized", &EmpireController::OnTokensRandomized)
        .Field("OnFinalRoundOutroEvent", &EmpireController::OnFinalRoundOutroEvent)
        .Field("EndTurnFadeOutTween", &EmpireController::EndTurnFadeOutTween)
        .Action("RoundNext", &EmpireController::RoundNext)
        .Action("RefreshNow", &EmpireController::RefreshNow)
        .Action("OnPreRollAbilityUsed", &EmpireController::OnPreRollAbilityUsed)
        .Action("OnPreRollAbilityCanceled", &EmpireController::OnPreRollAbilityCanceled)
        .Action("OnPostRollAbilityUsed", &EmpireController::OnPostRollAbilityUsed)
        .Action("OnPostRollAbilityCanceled", &EmpireController::OnPostRollAbilityCanceled)
        .Action("OnTurnEndConfirmation", &EmpireController::OnTurnEndConfirmation)
        .Action("OnTokenAutoClaim", &EmpireController::OnTokenAutoClaim);

    registry.Register<GameController>("GameController")
        .Field("GamePlay", &GameController::GamePlay)
        .Field("FirstVillageSetId", &GameController::FirstVillageSetId)
        .Field("ResumeFailedPopupTemplate", &GameController::ResumeFailedPopupTemplate)
        .Action("ExitToMenu", &GameController::ExitToMenu)
        .Action("GameResume", &GameController::GameResume);
}

}  // namespace rh
