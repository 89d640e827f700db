/*
 * Drives the detail window of one village set, named by villageSetId_, where -1 means that no set
 * is shown. Show builds the thumbnails through Setup and fills the labels through Refresh; Flush
 * clears the thumbnails both before another set is built and on Close. PlaySet and Unlock check
 * the profile again themselves instead of relying on how Refresh left the buttons. Unlock has no
 * Refresh call of its own: the redraw comes through listener_, which runs between OnEnable and
 * OnDisable.
 */
#include "progression/VillageInfoWindow.h"

#include <string>

#include "persistence/Profile.h"
#include "persistence/ProfilesManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/AchievementTester.h"
#include "progression/BuildingThumbnail.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/ButtonUnlock.h"
#include "progression/ProgressionHost.h"
#include "sheet/BuildingsElementsSet.h"
#include "shell/AppText.h"
#include "shell/MenuHints.h"
#include "shell/MenuPanel.h"
#include "shell/UiSound.h"

namespace rh {

namespace {
constexpr const char* kUnlockSound = "chime";
constexpr const char* kGameStartSound = "game_start";
}  // namespace

// The callback captures this, so it must not outlive the window's enabled time; OnDisable stops
// it.
void VillageInfoWindow::OnEnable() { listener_.Listen(GetEngine(), [this] { Refresh(); }); }

void VillageInfoWindow::OnDisable() { listener_.Stop(); }

void VillageInfoWindow::Show(std::int32_t villageSetId) {
    // Setup appends to thumbnails_, so without this a second Show would add its set's buildings to
    // those of the previous one.
    Flush();
    villageSetId_ = villageSetId;
    Setup();
    (Panel ? *Panel : Object()).SetActive(true);
    // OnEnable starts the listener but does not refresh, and it does not run when the panel was
    // already active, so the labels are filled here.
    Refresh();
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    const VillageSetProgress* progress = profile ? profile->GetProgress(villageSetId_) : nullptr;
    if (progress) MenuHints::Show(GetEngine(), progress->AllBuildingUnlocked() ? MenuHint::OpenSet : MenuHint::LockedSet);
}

void VillageInfoWindow::Setup() {
    const BuildingsElementsSet* set = FindVillageSet(Service<ProgressionHost>(), villageSetId_);
    // Without the set or the template the window still opens, with its labels but no building
    // thumbnails.
    if (!set || !BuildingThumbnailTemplate) return;
    SceneObject* parent = BuildingsParent ? BuildingsParent : &Object();
    const GridCells cells = set->Cells();
    for (std::int32_t row = 0; row < cells.y; ++row) {
        for (std::int32_t column = 0; column < cells.x; ++column) {
            SceneObject* made = Instantiate(*BuildingThumbnailTemplate, parent);
            auto* thumbnail = made ? made->GetComponent<BuildingThumbnail>() : nullptr;
            if (!thumbnail) continue;
            // The building number counts row by row: with 3 columns, row 1 and column 2 give 1 * 3
            // + 2 = 5, the last of six.
            thumbnail->Setup(villageSetId_, row * cells.x + column, set->GetCell(column, row));
            thumbnails_.push_back(thumbnail);
        }
    }
}

// Falls back to the default prices without a host and to zero open sets without a profile. With
// the defaults (3, 2, 9), two open sets give 3 + 2 * 1 = 5, and five open sets give 11, cut to 9.
std::int32_t VillageInfoWindow::Price() const {
    const Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    const ProgressionHost* host = Service<ProgressionHost>();
    const VillageUnlockPrices prices = host ? host->UnlockPrices() : VillageUnlockPrices{};
    return prices.Price(profile ? profile->GetVillagesUnlockedNumber() : 0);
}

void VillageInfoWindow::Refresh() {
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    // When Panel is a separate object, this component can still be listening after Close; the id
    // of -1 then makes a profile change do nothing.
    const VillageSetProgress* progress = profile && villageSetId_ >= 0 ? profile->GetProgress(villageSetId_) : nullptr;
    if (!progress) return;
    const BuildingsElementsSet* set = FindVillageSet(Service<ProgressionHost>(), villageSetId_);
    if (SetName && set) SetName->SetText(AppText::Translate(GetEngine(), set->Name));
    const bool open = progress->AllBuildingUnlocked();
    if (UnlockedSection) UnlockedSection->SetActive(open);
    if (LockedSection) LockedSection->SetActive(!open);
    if (PlayButton) PlayButton->interactable = open;
    const Color& textColor = open ? TextsActiveColor : TextsInactiveColor;
    if (HighscoreCounter) {
        HighscoreCounter->SetText(std::to_string(progress->HighScore));
        HighscoreCounter->color = textColor;
    }
    if (Rank) {
        const ProgressionHost* host = Service<ProgressionHost>();
        Rank->SetText(host ? host->RankTitle(progress->HighScore) : std::string());
        Rank->color = textColor;
    }
    if (GamesPlayedCounter) {
        GamesPlayedCounter->SetText(std::to_string(progress->GamesPlayed));
        GamesPlayedCounter->color = textColor;
    }
    const std::int32_t price = Price();
    // The comparison matches the one in Unlock: with a price of 5, four stars show the tip, while
    // exactly five hide it and are enough to unlock.
    if (LockedTipNoStars) LockedTipNoStars->SetActive(!open && profile->Stars() < price);
    if (ButtonUnlock) ButtonUnlock->SetPrice(price);
}

void VillageInfoWindow::Flush() {
    for (BuildingThumbnail* thumbnail : thumbnails_)
        if (!thumbnail->IsDestroyed()) GetEngine().Destroy(thumbnail->Object());
    // The vector holds plain pointers to objects just destroyed, so it must be emptied before the
    // next Flush or Thumbnails call reads it.
    thumbnails_.clear();
    // A building preview left open goes with the set it showed.
    for (BuildingUnlockPopup* preview : Object().GetComponentsInChildren<BuildingUnlockPopup>(true))
        if (!preview->Object().IsDestroyed()) GetEngine().Destroy(preview->Object());
}

void VillageInfoWindow::Close() {
    Flush();
    // From here on Refresh, PlaySet and Unlock return early until the next Show.
    villageSetId_ = -1;
    (Panel ? *Panel : Object()).SetActive(false);
    if (!ExitToPanel) return;
    // A menu panel is shown through its manager, which re-runs its activation (the progress
    // window's labels then show what an unlock changed).
    if (MenuPanel* panel = ExitToPanel->GetComponent<MenuPanel>()) panel->Show();
    else ExitToPanel->SetActive(true);
}

void VillageInfoWindow::PlaySet() {
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    const VillageSetProgress* progress = profile && villageSetId_ >= 0 ? profile->GetProgress(villageSetId_) : nullptr;
    if (!progress || !progress->AllBuildingUnlocked()) return;
    ProgressionHost* host = Service<ProgressionHost>();
    // The first play of the tutorial's set offers the tutorial instead; its answer starts the game.
    if (host && host->OfferTutorial(villageSetId_)) return;
    // Comes after the tutorial offer, so an offered tutorial does not sound the game start here.
    PlayUiSound(GetEngine(), kGameStartSound);
    if (host) host->PlaySet(villageSetId_);
}

bool VillageInfoWindow::Unlock() {
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    if (!profile || villageSetId_ < 0) return false;
    const VillageSetProgress* progress = profile->GetProgress(villageSetId_);
    if (!progress || progress->AllBuildingUnlocked()) return false;
    // Taken before the unlock, because Price depends on the number of open sets: with the defaults
    // and one set open it is 3, but 5 once this set is open too.
    const std::int32_t price = Price();
    if (profile->Stars() < price) return false;
    PlayUiSound(GetEngine(), kUnlockSound);
    // Spends, opens all six, saves locally and to the cloud, and raises the change event.
    if (!profile->VillageUnlock(villageSetId_, price)) return false;
    // Reached after a successful unlock, so the achievements are tested against a profile that
    // already counts this village.
    if (ProfilesManager* profiles = ProfileListener::Profiles(GetEngine()))
        AchievementTester::OnVillageUnlock(GetEngine(), *profiles);
    return true;
}

}  // namespace rh
