/*
 * Describes the progression components to the registry, so that they can be created and wired by
 * name. Each Register call names a type and starts a chain: Field ties a name to a data member,
 * and Action ties one to a method that takes no arguments. The compiler checks the member
 * pointers, but the names beside them are plain strings. Renaming a member therefore leaves its
 * registered name as it was, and changing a string affects whatever refers to it.
 */
#include "progression/ProgressionTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "progression/AchievementsConfig.h"
#include "progression/AchievementsPanel.h"
#include "progression/BuildingThumbnail.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/ButtonUnlock.h"
#include "progression/LeaderboardPanel.h"
#include "progression/ProgressPage.h"
#include "progression/ProgressStarsCounter.h"
#include "progression/ProgressWindow.h"
#include "progression/VillageInfoWindow.h"
#include "progression/VillageThumbnail.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/PagesSwitcher.h"
#include "shell/PopupFields.h"

namespace rh {

// Has to run on a registry before anything there looks these types up by name. State that the
// components manage themselves, such as row lists, page lists and subscriptions, is left out of
// the fields.
void RegisterProgressionTypes(ComponentRegistry& registry) {
    // Registered by name alone, with no fields or actions chained here.
    registry.Register<AchievementsConfig>("AchievementsConfig");
    // The counter refreshes itself while shown; the action lets content ask for a redraw at other
    // times.
    registry.Register<ProgressStarsCounter>("ProgressStarsCounter")
        .Field("Counter", &ProgressStarsCounter::Counter)
        .Action("Refresh", &ProgressStarsCounter::Refresh);
    // Setup, which OnEnable runs, isn't offered as an action, and neither are PageShow,
    // ShowVillage and ShowBuilding, which need arguments. A ThumbsPerPage set here replaces the
    // default of 12 and must be in place before the window is first shown, because the pages are
    // built once.
    registry.Register<ProgressWindow>("ProgressWindow")
        .Field("ThumbsPerPage", &ProgressWindow::ThumbsPerPage)
        .Field("ProgressPagesParent", &ProgressWindow::ProgressPagesParent)
        .Field("VillageInfoWindow", &ProgressWindow::VillageInfoWindow)
        .Field("PagesSwitcher", &ProgressWindow::PagesSwitcher)
        .Field("EmpireName", &ProgressWindow::EmpireName)
        .Field("GlobalScore", &ProgressWindow::GlobalScore)
        .Field("ProgressPageTemplate", &ProgressWindow::ProgressPageTemplate)
        .Field("BuildingUnlockPopupTemplate", &ProgressWindow::BuildingUnlockPopupTemplate)
        .Field("ExitToPanel", &ProgressWindow::ExitToPanel)
        .Action("Refresh", &ProgressWindow::Refresh)
        .Action("Back", &ProgressWindow::Back);
    // Both templates are optional: without one, Setup leaves out the thumbnails or the
    // placeholders it would make. The set ids aren't a field, as they arrive through Setup.
    registry.Register<ProgressPage>("ProgressPage")
        .Field("VillageThumbnailTemplate", &ProgressPage::VillageThumbnailTemplate)
        .Field("VillageThumbnailPlaceholderTemplate", &ProgressPage::VillageThumbnailPlaceholderTemplate);
    // The set a thumbnail stands for isn't registered, since ProgressPage passes its id to Setup
    // after making the copy.
    registry.Register<VillageThumbnail>("VillageThumbnail")
        .Field("BuildingLockedColor", &VillageThumbnail::BuildingLockedColor)
        .Field("BuildingUnlockedColor", &VillageThumbnail::BuildingUnlockedColor)
        .Field("BackgroundLockedColor", &VillageThumbnail::BackgroundLockedColor)
        .Field("BackgroundUnlockedColor", &VillageThumbnail::BackgroundUnlockedColor)
        .Field("Background", &VillageThumbnail::Background)
        .Field("BuildingAnimation", &VillageThumbnail::BuildingAnimation)
        .Field("Counter", &VillageThumbnail::Counter)
        .Field("SetName", &VillageThumbnail::SetName)
        .Field("ThumbnailBuildingID", &VillageThumbnail::ThumbnailBuildingID)
        .Action("Click", &VillageThumbnail::Click);
    // Its colour and background fields carry the same names as those of VillageThumbnail, but each
    // chain points at its own class, so a field added to one has to be added to the other
    // separately.
    registry.Register<BuildingThumbnail>("BuildingThumbnail")
        .Field("BuildingLockedColor", &BuildingThumbnail::BuildingLockedColor)
        .Field("BuildingUnlockedColor", &BuildingThumbnail::BuildingUnlockedColor)
        .Field("BackgroundLockedColor", &BuildingThumbnail::BackgroundLockedColor)
        .Field("BackgroundUnlockedColor", &BuildingThumbnail::BackgroundUnlockedColor)
        .Field("Background", &BuildingThumbnail::Background)
        .Field("BuildingAnimation", &BuildingThumbnail::BuildingAnimation)
        .Field("BuildingName", &BuildingThumbnail::BuildingName)
        .Action("Click", &BuildingThumbnail::Click);
    // The price isn't a field: it is private and comes in through SetPrice, which also redraws the
    // button.
    registry.Register<ButtonUnlock>("ButtonUnlock")
        .Field("PriceCounter", &ButtonUnlock::PriceCounter)
        .Field("Button", &ButtonUnlock::Button);
    // ExitToPanel may stay unset, as ProgressWindow::OnEnable then fills in its own menu panel; a
    // value given here is kept. Show needs a set id and so isn't an action. The ButtonUnlock field
    // is a member of this window, separate from the type registered under that name above.
    registry.Register<VillageInfoWindow>("VillageInfoWindow")
        .Field("ExitToPanel", &VillageInfoWindow::ExitToPanel)
        .Field("TextsActiveColor", &VillageInfoWindow::TextsActiveColor)
        .Field("TextsInactiveColor", &VillageInfoWindow::TextsInactiveColor)
        .Field("Panel", &VillageInfoWindow::Panel)
        .Field("PlayButton", &VillageInfoWindow::PlayButton)
        .Field("ButtonUnlock", &VillageInfoWindow::ButtonUnlock)
        .Field("SetName", &VillageInfoWindow::SetName)
        .Field("Rank", &VillageInfoWindow::Rank)
        .Field("HighscoreCounter", &VillageInfoWindow::HighscoreCounter)
        .Field("GamesPlayedCounter", &VillageInfoWindow::GamesPlayedCounter)
        .Field("UnlockedSection", &VillageInfoWindow::UnlockedSection)
        .Field("LockedSection", &VillageInfoWindow::LockedSection)
        .Field("LockedTipNoStars", &VillageInfoWindow::LockedTipNoStars)
        .Field("BuildingsParent", &VillageInfoWindow::BuildingsParent)
        .Field("BuildingThumbnailTemplate", &VillageInfoWindow::BuildingThumbnailTemplate)
        .Action("Close", &VillageInfoWindow::Close)
        .Action("PlaySet", &VillageInfoWindow::PlaySet)
        .Action("Unlock", &VillageInfoWindow::Unlock);
    // Held in a variable because PopupFields takes the registration as an argument; the popup's
    // own fields are then chained on what it returns.
    auto popup = registry.Register<BuildingUnlockPopup>("BuildingUnlockPopup");
    PopupFields<BuildingUnlockPopup>(popup)
        .Field("Panel", &BuildingUnlockPopup::Panel)
        .Field("ContentPosition", &BuildingUnlockPopup::ContentPosition)
        .Action("Close", &BuildingUnlockPopup::Close);
    // ListParent and RowTemplate are also registered for LeaderboardPanel; each entry is tied to a
    // member of the class whose chain it stands in.
    registry.Register<AchievementsPanel>("AchievementsPanel")
        .Field("Achievements", &AchievementsPanel::Achievements)
        .Field("TitleTerms", &AchievementsPanel::TitleTerms)
        .Field("DescriptionTerms", &AchievementsPanel::DescriptionTerms)
        .Field("ListParent", &AchievementsPanel::ListParent)
        .Field("RowTemplate", &AchievementsPanel::RowTemplate)
        .Field("UnavailableNote", &AchievementsPanel::UnavailableNote)
        .Field("EarnedColor", &AchievementsPanel::EarnedColor)
        .Field("LockedColor", &AchievementsPanel::LockedColor)
        .Action("Refresh", &AchievementsPanel::Refresh);
    // Leaderboard and RowsShown have defaults in the class, so content need only set them to show
    // another board or a different number of rows. The Refresh action rebuilds the list without
    // the panel having to be hidden and shown again.
    registry.Register<LeaderboardPanel>("LeaderboardPanel")
        .Field("Leaderboard", &LeaderboardPanel::Leaderboard)
        .Field("RowsShown", &LeaderboardPanel::RowsShown)
        .Field("ListParent", &LeaderboardPanel::ListParent)
        .Field("RowTemplate", &LeaderboardPanel::RowTemplate)
        .Field("EmptyNote", &LeaderboardPanel::EmptyNote)
        .Action("Refresh", &LeaderboardPanel::Refresh);
}

}  // namespace rh
