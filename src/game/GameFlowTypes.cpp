/*
 * Tells the component registry which content names stand for which fields and actions of the game
 * flow's classes, from the gameplay controller and its HUD to the summary, menu and settings
 * panels. RegisterGameFlowTypes is the way in and calls two local helpers, RegisterSummary and
 * RegisterHudTypes, for their share. A field is data that content fills in, and an action is a
 * method that an event binding can call by name. The quoted name is the contract with content and
 * can differ from the member, as SaveScreenshot is bound to AppController::Screenshot, so a member
 * can be renamed while its string must stay.
 */
#include "game/GameFlowTypes.h"

#include "game/GameConfig.h"
#include "game/EmpireController.h"
#include "dice/RollerController.h"
#include "game/AppController.h"
#include "game/GameBackKey.h"
#include "game/GameController.h"
#include "game/GameProgressionHost.h"
#include "game/MenuEnteringHandler.h"
#include "game/ProfileCreatorController.h"
#include "game/ProfileRenameController.h"
#include "game/SettingsController.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/MenuPanel.h"
#include "game/GamePlayController.h"
#include "commands/GamePlayMofifiersController.h"
#include "sheet/SOElementsLibrary.h"
#include "game/GameSummaryPopup.h"
#include "shell/PopupsManager.h"
#include "game/SaveFailedNotice.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/events/GameEvent.h"
#include "platform/content/ContentBounds.h"
#include "shell/TextSetter.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/ElementsSet.h"
// The gameplay HUD.
#include "game/ButtonResumeController.h"
#include "game/ButtonToken.h"
#include "game/ButtonTurnEnd.h"
#include "game/ButtonUndo.h"
#include "game/CounterPeons.h"
#include "game/CounterResource.h"
#include "game/CounterVP.h"
#include "game/HudController.h"
#include "game/HudRoundLabel.h"
#include "game/HudVfxBuildingAbilityGain.h"
#include "game/HudVfxHarvesting.h"
#include "game/HudVfxSpending.h"
#include "platform/content/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/MyTweenGraphic.h"
#include "shell/MyTweenTransform.h"
#include "sheet/ElementColor.h"
#include "treasury/Resource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/PopupFields.h"
#include "platform/content/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "sheet/VillageTheme.h"
#include "shell/MyTweenColor.h"
#include "treasury/TreasuryController.h"

namespace rh {

namespace {

// --- the gameplay HUD ----------------------------------------------------------------------------

/// What every counter kind shares; "Refresh" and "RefreshSilent" are what event bindings call.
template <class T> TypeBinder<T, Component>& CounterFields(TypeBinder<T, Component>& b) {
    // The binder comes back by reference so that a caller can chain fields of its own after the
    // shared ones. T has to derive from Counter, because the member pointers belong to Counter.
    return b.Field("Icon", &Counter::Icon)
        .Field("Label", &Counter::Label)
        .Field("LabelShadow", &Counter::LabelShadow)
        .Field("ShownWhenHeld", &Counter::ShownWhenHeld)
        .Field("FlashTween", &Counter::FlashTween)
        .Field("HarvestingVfxTemplate", &Counter::HarvestingVfxTemplate)
        .Field("SpendingVfxTemplate", &Counter::SpendingVfxTemplate)
        .Field("SoundClip", &Counter::SoundClip)
        .Field("CounterGainClip", &Counter::CounterGainClip)
        .Action("Refresh", &Counter::Refresh)
        .Action("RefreshSilent", &Counter::RefreshSilent)
        .Action("Flash", &Counter::Flash);
}

// The same pattern for the effects built on HudVfx: it binds the five shared fields and returns
// the binder for the one field that each caller adds.
template <class T> TypeBinder<T, Component>& VfxFields(TypeBinder<T, Component>& b) {
    return b.Field("Icon", &HudVfx::Icon)
        .Field("MovingEase", &HudVfx::MovingEase)
        .Field("MovingTimeMinMax", &HudVfx::MovingTimeMinMax)
        .Field("MovingDelayMinMax", &HudVfx::MovingDelayMinMax)
        .Field("PunchMinMax", &HudVfx::PunchMinMax);
}

// Registers the HUD as a set: the controller, the counters, the round label, the effects, the
// buttons and the colour asset. It relies on nothing but the registry passed in, and
// RegisterGameFlowTypes calls it.
void RegisterHudTypes(ComponentRegistry& registry) {
    // The HUD's host is not bound here because content cannot supply it:
    // GamePlayController::HudShow sets it in code just before it calls Activate or Deactivate. The
    // same two methods are also actions, so an event binding can show or hide the HUD, but such a
    // binding does not set the host.
    registry.Register<HudController>("HudController")
        .Field("Canvas", &HudController::Canvas)
        .Field("VPCounter", &HudController::VPCounter)
        .Field("PeonsCounter", &HudController::PeonsCounter)
        .Field("ResourceCounters", &HudController::ResourceCounters)
        .Field("VfXBuildingAbilityTemplate", &HudController::VfXBuildingAbilityTemplate)
        .Field("vfxCollectFromBuildingDelayMinMax", &HudController::vfxCollectFromBuildingDelayMinMax)
        .Field("vfxCollectDelayDeltaMinMax", &HudController::vfxCollectDelayDeltaMinMax)
        .Action("Activate", &HudController::Activate)
        .Action("Deactivate", &HudController::Deactivate)
        .Action("Undo", &HudController::Undo)
        .Action("Next", &HudController::Next)
        .Action("Exit", &HudController::Exit)
        .Action("TokenPopupShow", &HudController::TokenPopupShow)
        .Action("StatusRefresh", &HudController::StatusRefresh);

    // The binder is kept in a named variable because CounterFields takes a non-const reference,
    // which cannot bind to a returned temporary. The other counters and the two moving effects
    // below follow the same form.
    auto peons = registry.Register<CounterPeons>("CounterPeons");
    CounterFields(peons);
    auto vp = registry.Register<CounterVP>("CounterVP");
    CounterFields(vp);
    registry.Register<HudRoundLabel>("HudRoundLabel")
        .Field("Label", &HudRoundLabel::Label)
        .Field("Term", &HudRoundLabel::Term)
        .Field("TermLast", &HudRoundLabel::TermLast)
        .Field("Color", &HudRoundLabel::Color)
        .Field("ColorLast", &HudRoundLabel::ColorLast)
        .Action("Refresh", &HudRoundLabel::Refresh);
    // CounterResource ends up with ten fields and three actions: nine fields and three actions
    // from CounterFields, then Resource chained on the binder it returns. A field added to
    // CounterFields reaches all three counter kinds at once.
    auto resource = registry.Register<CounterResource>("CounterResource");
    CounterFields(resource).Field("Resource", &CounterResource::Resource);

    // Harvesting and spending share the icon, ease, time, delay and punch settings and differ in
    // one field: harvesting has an offset for the start of its path, spending one for the end.
    // Each therefore has six fields in all.
    auto harvesting = registry.Register<HudVfxHarvesting>("HudVfxHarvesting");
    VfxFields(harvesting).Field("StartingOffsetMInMax", &HudVfxHarvesting::StartingOffsetMInMax);
    auto spending = registry.Register<HudVfxSpending>("HudVfxSpending");
    VfxFields(spending).Field("EndingOffsetMInMax", &HudVfxSpending::EndingOffsetMInMax);
    // Does not go through VfxFields: this effect is set up with three separate tweens and a label,
    // so content has no time, delay or punch ranges to fill in for it.
    registry.Register<HudVfxBuildingAbilityGain>("HudVfxBuildingAbilityGain")
        .Field("MoveTween", &HudVfxBuildingAbilityGain::MoveTween)
        .Field("PunchTween", &HudVfxBuildingAbilityGain::PunchTween)
        .Field("ColorTween", &HudVfxBuildingAbilityGain::ColorTween)
        .Field("Label", &HudVfxBuildingAbilityGain::Label);

    // StatusRefresh has the same name on the turn end, undo and token buttons and on
    // HudController, so content can bind any of them to an event in the same way.
    registry.Register<ButtonTurnEnd>("ButtonTurnEnd")
        .Field("Target", &ButtonTurnEnd::Target)
        .Action("StatusRefresh", &ButtonTurnEnd::StatusRefresh);
    registry.Register<ButtonUndo>("ButtonUndo")
        .Field("Target", &ButtonUndo::Target)
        .Action("StatusRefresh", &ButtonUndo::StatusRefresh);
    // Unlike the turn end and undo buttons, this one has no Target field; content links its
    // exclamation mark instead.
    registry.Register<ButtonToken>("ButtonToken")
        .Field("ExclamationMark", &ButtonToken::ExclamationMark)
        .Action("StatusRefresh", &ButtonToken::StatusRefresh);
    // The action here is called Refresh, not StatusRefresh as on the buttons above, so a binding
    // copied from one of those has to change the name.
    registry.Register<ButtonResumeController>("ButtonResumeController")
        .Field("ResumeButton", &ButtonResumeController::ResumeButton)
        .Action("Refresh", &ButtonResumeController::Refresh);

    // Registered with RegisterAsset because it is data that other content refers to, not a
    // component placed on a scene object.
    registry.RegisterAsset<ElementColor>("ElementColor")
        .Field("Active", &ElementColor::Active)
        .Field("Inactive", &ElementColor::Inactive);
}

// Registers what the end of a game needs: the configuration that turns points into stars, and the
// popup that shows them. The link added to PopupsManager at the end is the first place
// GamePlayController::SummaryPopup looks for the popup.
void RegisterSummary(ComponentRegistry& registry) {
    // VillageTotalCount goes through BoundedField with the range 0 to kVillages, while the prices
    // and the rank and star lists are bound as plain fields. Another count that needs a limit has
    // to be bound with Loader and BoundedField in the same way.
    registry.Register<GameConfig>("GameConfig")
        .Field("VillageUnlockPriceFirst", &GameConfig::VillageUnlockPriceFirst)
        .Field("VillageUnlockPriceDelta", &GameConfig::VillageUnlockPriceDelta)
        .Field("VillageUnlockPriceMax", &GameConfig::VillageUnlockPriceMax)
        .Loader("VillageTotalCount", BoundedField(&GameConfig::VillageTotalCount, 0, content_bounds::kVillages))
        .Field("Ranks", &GameConfig::Ranks)
        .Field("Stars", &GameConfig::Stars);
    // PopupFields binds what popups have in common, and the summary's own fields are chained on
    // its result, as with the counters. Share is the one action added here. Play again and exit
    // are not actions of this type: GamePlayController hands them to Activate as callbacks.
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
    // The popups layer knows the summary only by name; its link is added here.
    registry.Extend<PopupsManager>().Field("GameSummaryPopup", &PopupsManager::GameSummaryPopup);
}

}  // namespace

// The helpers above sit in an unnamed namespace, so other source files reach them only through
// this function. A new game flow type has to be registered here or in one of the helpers before
// content can name it.
void RegisterGameFlowTypes(ComponentRegistry& registry) {
    RegisterSummary(registry);
    // Its list starts empty and is changed only by play; content just places it on the empire.
    registry.Register<GamePlayMofifiersController>("GamePlayMofifiersController");
    // The village theme is the progression subsystem's asset; registered here until that
    // subsystem has a registration file of its own.
    registry.RegisterAsset<VillageTheme>("VillageTheme")
        .Field("Background", &VillageTheme::Background)
        .Field("RollerGroundMaterial", &VillageTheme::RollerGroundMaterial)
        .Field("RollerGroundFillMaterial", &VillageTheme::RollerGroundFillMaterial)
        .Field("Music", &VillageTheme::Music)
        .Field("BuildingUIBackground", &VillageTheme::BuildingUIBackground)
        .Field("ConstructionPatch", &VillageTheme::ConstructionPatch)
        .Field("ThumbnailBackground", &VillageTheme::ThumbnailBackground);
    // This link is what GamePlayController::ThemeOf tries first. A set that leaves it empty gets
    // its theme from the controller's VillageThemes list, with the set's id as the index.
    registry.ExtendAsset<BuildingsElementsSet>().Field("Theme", &BuildingsElementsSet::Theme);
    // Has no fields or actions, so content can place it on an object but has nothing to set on it
    // and nothing to call.
    registry.Register<GameProgressionHost>("GameProgressionHost");

    // RoundsTotal starts at 1 because a game has at least one round: with a total of 1 and round
    // number 0, RoundFinalize finds 0 + 1 >= 1 and goes to the summary. The dice and token counts
    // may be 0; DiceInit then leaves the list empty. The upper bounds come from content_bounds, so
    // a larger number has to be allowed there first. GameStart and GameResume are not actions,
    // since they are meant to be called from code.
    registry.Register<GamePlayController>("GamePlayController")
        .Loader("RoundsTotal", BoundedField(&GamePlayController::RoundsTotal, 1, content_bounds::kRounds))
        .Loader("DicesWorkerNumber", BoundedField(&GamePlayController::DicesWorkerNumber, 0, content_bounds::kDice))
        .Loader("DicesResourceNumber", BoundedField(&GamePlayController::DicesResourceNumber, 0, content_bounds::kDice))
        .Loader("TokensOnTableNumber", BoundedField(&GamePlayController::TokensOnTableNumber, 0, content_bounds::kTokens))
        .Field("TokensRollEgibleOnly", &GamePlayController::TokensRollEgibleOnly)
        .Loader("TokensToSelectDefaultNumber", BoundedField(&GamePlayController::TokensToSelectDefaultNumber, 0, content_bounds::kTokens))
        .Field("EmpireControllerTemplate", &GamePlayController::EmpireControllerTemplate)
        .Field("VillageThemes", &GamePlayController::VillageThemes)
        .Field("VillagesLibrary", &GamePlayController::VillagesLibrary)
        .Field("ElementsLibraries", &GamePlayController::ElementsLibraries)
        .Field("RollerController", &GamePlayController::RollerController)
        .Field("HudController", &GamePlayController::HudController)
        .Action("EmpireExpandingEndedAndDeactivatedHandle",
                &GamePlayController::EmpireExpandingEndedAndDeactivatedHandle)
        .Action("StageDone", &GamePlayController::StageDone)
        .Action("PlayAgainPromptPlay", &GamePlayController::PlayAgainPromptPlay)
        .Action("PlayAgainPromptExit", &GamePlayController::PlayAgainPromptExit)
        .Action("GameSave", &GamePlayController::GameSave);

    // Names starting with On are of two kinds here. Those bound with Field, such as
    // OnPostRollStartedEvent, are events of the empire to which content attaches listeners. Those
    // bound with Action, such as OnPostRollAbilityUsed, are methods that other events call.
    // OnChooseTokenStarted and OnTokensRandomized are fields as well, although their names do not
    // end in Event.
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
        .Field("constructionsControllerTemplate", &EmpireController::constructionsControllerTemplate)
        .Field("fieldsControllerTemplate", &EmpireController::fieldsControllerTemplate)
        .Field("fieldsSet", &EmpireController::fieldsSet)
        .Field("tokenControllerTemplate", &EmpireController::tokenControllerTemplate)
        .Field("villageControllerTemplate", &EmpireController::villageControllerTemplate)
        .Field("BuildingPopupTemplate", &EmpireController::BuildingPopupTemplate)
        .Action("RoundNext", &EmpireController::RoundNext)
        .Action("RefreshNow", &EmpireController::RefreshNow)
        .Action("OnPreRollAbilityUsed", &EmpireController::OnPreRollAbilityUsed)
        .Action("OnPreRollAbilityCanceled", &EmpireController::OnPreRollAbilityCanceled)
        .Action("OnPostRollAbilityUsed", &EmpireController::OnPostRollAbilityUsed)
        .Action("OnPostRollAbilityCanceled", &EmpireController::OnPostRollAbilityCanceled)
        .Action("OnTurnEndConfirmation", &EmpireController::OnTurnEndConfirmation)
        .Action("OnTokenAutoClaim", &EmpireController::OnTokenAutoClaim);

    // Holds one text term for a full disk, one for a place that cannot be written and one for
    // other failures. GamePlayController::GameSave looks for this notice when a save fails and
    // hands it the failure; in a scene without one, the failure is only logged.
    registry.Register<SaveFailedNotice>("SaveFailedNotice")
        .Field("Panel", &SaveFailedNotice::Panel)
        .Field("Text", &SaveFailedNotice::Text)
        .Field("ShowSeconds", &SaveFailedNotice::ShowSeconds)
        .Field("DiskFullTerm", &SaveFailedNotice::DiskFullTerm)
        .Field("NotWritableTerm", &SaveFailedNotice::NotWritableTerm)
        .Field("OtherTerm", &SaveFailedNotice::OtherTerm);

    // Menu buttons reach play through this type: PlayPressed and GameResume are actions here,
    // while GamePlayController registers neither of its own entry methods. The popup templates and
    // terms are content's to fill in, so the texts for a failed resume can change without touching
    // code.
    registry.Register<GameController>("GameController")
        .Field("GamePlay", &GameController::GamePlay)
        .Field("FirstVillageSetId", &GameController::FirstVillageSetId)
        .Field("ResumeFailedPopupTemplate", &GameController::ResumeFailedPopupTemplate)
        .Field("ResumeFailedTerm", &GameController::ResumeFailedTerm)
        .Field("ResumeOtherVersionTerm", &GameController::ResumeOtherVersionTerm)
        .Field("ReplaceSavePopupTemplate", &GameController::ReplaceSavePopupTemplate)
        .Field("QuitPopupTemplate", &GameController::QuitPopupTemplate)
        .Field("LeaderboardPanel", &GameController::LeaderboardPanel)
        .Action("PlayPressed", &GameController::PlayPressed)
        .Action("QuitPressed", &GameController::QuitPressed)
        .Action("LadderboardUIShow", &GameController::LadderboardUIShow)
        .Action("ExitToMenu", &GameController::ExitToMenu)
        .Action("GameResume", &GameController::GameResume)
        .Action("ResumeHint", &GameController::ResumeHint);
    // Offers no action, so event bindings cannot trigger it; content only chooses the key and the
    // popup template.
    registry.Register<GameBackKey>("GameBackKey")
        .Field("Key", &GameBackKey::Key)
        .Field("ReturnPopupTemplate", &GameBackKey::ReturnPopupTemplate);
    // GamePlayController's HudController field is bound above, before this call registers the
    // HudController type, so a field can be bound ahead of the type it refers to.
    RegisterHudTypes(registry);

    // The menu's side of the app: start-up, the panels that act on the profile and settings.
    registry.Register<AppController>("AppController")
        .Action("Quit", &AppController::Quit)
        .Action("Minimize", &AppController::Minimize)
        .Action("SaveScreenshot", &AppController::Screenshot);
    // Both links are fields for content to fill in; OnEnteringToMenu is the single action, to be
    // bound to the event that opens the menu.
    registry.Register<MenuEnteringHandler>("MenuEnteringHandler")
        .Field("MainMenu", &MenuEnteringHandler::MainMenu)
        .Field("ProfileCreator", &MenuEnteringHandler::ProfileCreator)
        .Action("OnEnteringToMenu", &MenuEnteringHandler::OnEnteringToMenu);
    // Continue is a field here, not an action. A binding can call Accept or
    // AutoGenerateProfileAndExit.
    registry.Register<ProfileCreatorController>("ProfileCreatorController")
        .Field("AutoProfileCreating", &ProfileCreatorController::AutoProfileCreating)
        .Field("inputField", &ProfileCreatorController::inputField)
        .Field("Continue", &ProfileCreatorController::Continue)
        .Field("MainMenu", &ProfileCreatorController::MainMenu)
        .Action("Accept", &ProfileCreatorController::Accept)
        .Action("AutoGenerateProfileAndExit", &ProfileCreatorController::AutoGenerateProfileAndExit);
    // The control and its handler have separate names: ButtonAccept is the field that content
    // links, and Accept is the action that a binding calls.
    registry.Register<ProfileRenameController>("ProfileRenameController")
        .Field("inputField", &ProfileRenameController::inputField)
        .Field("ButtonAccept", &ProfileRenameController::ButtonAccept)
        .Field("BackToMenu", &ProfileRenameController::BackToMenu)
        .Action("Show", &ProfileRenameController::Show)
        .Action("Accept", &ProfileRenameController::Accept);
    // The sound, music, tutorial and instant roll actions are registered with a value type, so the
    // value sent with the event reaches the method: a slider event carrying 0.5 runs the lambda
    // with v = 0.5 and calls SoundValueChanged(0.5). The other actions take no value. A binding
    // has to match the type, float for the two volumes and bool for the two toggles.
    registry.Register<SettingsController>("SettingsController")
        .Field("SoundLevel", &SettingsController::SoundLevel)
        .Field("MusicLevel", &SettingsController::MusicLevel)
        .Field("TutorialToggle", &SettingsController::TutorialToggle)
        .Field("InstantRollToggle", &SettingsController::InstantRollToggle)
        .Field("EmpireName", &SettingsController::EmpireName)
        .Field("LanguageName", &SettingsController::LanguageName)
        .Field("SoundLevelValue", &SettingsController::SoundLevelValue)
        .Field("MusicLevelValue", &SettingsController::MusicLevelValue)
        .Action("Refresh", &SettingsController::Refresh)
        .Action<float>("SoundValueChanged", [](SettingsController& c, float v) { c.SoundValueChanged(v); })
        .Action<float>("MusicVolumeChanged", [](SettingsController& c, float v) { c.MusicVolumeChanged(v); })
        .Action<bool>("ToggleTutorial", [](SettingsController& c, bool on) { c.ToggleTutorial(on); })
        .Action<bool>("ToggleInstantRoll", [](SettingsController& c, bool on) { c.ToggleInstantRoll(on); })
        .Action("LanguageNext", &SettingsController::LanguageNext)
        .Action("LanguagePrev", &SettingsController::LanguagePrev)
        .Action("Save", &SettingsController::Save);
}

}  // namespace rh
