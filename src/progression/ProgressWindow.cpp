/*
 * Turns the active profile's progress records into pages of thumbnails and steers what opens above
 * them. OnEnable calls Setup, which filters the records, has LayOut share them out and keeps the
 * pages in progressPages_, and then Refresh, which fills the labels afresh on each showing. The
 * page switcher reports numbers to PageShow, which uses them as indexes into progressPages_.
 * ShowVillage and ShowBuilding open further layers, and Back deals with one layer per call.
 */
#include "progression/ProgressWindow.h"

#include <algorithm>
#include <string>

#include "persistence/Profile.h"
#include "persistence/ProfilesManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneService.h"
#include "platform/ui/Label.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/ProfileListener.h"
#include "progression/ProgressPage.h"
#include "progression/ProgressionHost.h"
#include "progression/VillageInfoWindow.h"
#include "progression/IconText.h"
#include "shell/AppText.h"
#include "shell/MenuHints.h"
#include "shell/MenuPanel.h"
#include "shell/MenuPanelsManager.h"
#include "shell/PagesSwitcher.h"

namespace rh {

ProgressWindow* ProgressWindow::Instance(Engine& engine) { return SceneService<ProgressWindow>(engine); }

void ProgressWindow::Awake() { Services().Provide<ProgressWindow>(this, Object().Ref()); }

// Withdraws the same pointer that Awake provided, so the services don't keep one to a destroyed
// window.
void ProgressWindow::OnDestroy() { Services().Withdraw<ProgressWindow>(this); }

void ProgressWindow::OnEnable() {
    // The village info window's Close comes back to the menu panel that holds this window.
    if (VillageInfoWindow && !VillageInfoWindow->ExitToPanel)
        if (MenuPanel* panel = GetComponentInParent<MenuPanel>()) VillageInfoWindow->ExitToPanel = &panel->Object();
    // Called on every showing, because an earlier one may have found no profile; once the pages
    // are built it returns at once.
    Setup();
    Refresh();
    MenuHints::Show(GetEngine(), MenuHint::ProgressWindow);
}

std::int32_t ProgressWindow::PagesNeeded(std::int32_t entries, std::int32_t placeholders, std::int32_t perPage) {
    const std::int32_t slots = std::max(0, entries) + std::max(0, placeholders);
    perPage = std::max(1, perPage);
    // Division rounded up: 5 entries and 8 placeholders at 12 per page are 13 slots, so 1 full
    // page plus 1 for the remainder. 12 slots give 1 page and 0 give none.
    return slots / perPage + (slots % perPage ? 1 : 0);
}

std::vector<ProgressWindow::PageSlots> ProgressWindow::LayOut(const std::vector<std::int32_t>& villageSetIds,
                                                              std::int32_t placeholders, std::int32_t perPage) {
    // Clamped here as well as in PagesNeeded, since the loops below use these values directly and
    // must agree with the page count.
    perPage = std::max(1, perPage);
    placeholders = std::max(0, placeholders);
    const std::int32_t pages = PagesNeeded(static_cast<std::int32_t>(villageSetIds.size()), placeholders, perPage);
    std::vector<PageSlots> layout(static_cast<std::size_t>(pages));
    std::size_t next = 0;
    std::int32_t placed = 0;
    // With 14 sets, 3 placeholders and 12 per page, the first page takes 12 sets and the second 2
    // sets and 3 placeholders. Its last 7 slots match neither branch and stay empty.
    for (PageSlots& page : layout) {
        for (std::int32_t slot = 0; slot < perPage; ++slot) {
            if (next < villageSetIds.size()) {
                page.villageSetIds.push_back(villageSetIds[next++]);
            } else if (placed < placeholders) {
                ++placed;
                ++page.placeholders;
            }
        }
    }
    return layout;
}

void ProgressWindow::Setup() {
    if (isSetUp_) return;
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    if (!profile) return;  // built once the profile exists
    // Set only after a profile was found, so a showing without one leaves the flag clear and the
    // next showing tries again.
    isSetUp_ = true;

    // The library's sets, in the profile's order (records of sets this build lacks are kept in
    // the profile but have nothing to show).
    const ProgressionHost* host = Service<ProgressionHost>();
    // VillageSets returns a new vector, so one copy is kept for testing all records. Without a
    // host it is empty, every record is filtered out and no page is made.
    const std::vector<ProgressionHost::VillageSet> library = host ? host->VillageSets() : std::vector<ProgressionHost::VillageSet>{};
    std::vector<std::int32_t> entries;
    for (const VillageSetProgress& progress : profile->Data()->progressInfo)
        if (std::any_of(library.begin(), library.end(), [&](const auto& s) { return s.id == progress.VillageSetId; }))
            entries.push_back(progress.VillageSetId);
    // The count is worked out from the library's size, not from the number of records that passed
    // the filter.
    const std::int32_t placeholders =
        host ? host->UnlockPrices().Placeholders(static_cast<std::int32_t>(library.size())) : 0;
    SceneObject* parent = ProgressPagesParent ? ProgressPagesParent : &Object();
    for (const PageSlots& slots : LayOut(entries, placeholders, ThumbsPerPage)) {
        if (!ProgressPageTemplate) break;
        SceneObject* made = Instantiate(*ProgressPageTemplate, parent);
        ProgressPage* page = made ? made->GetComponent<ProgressPage>() : nullptr;
        // A copy without a ProgressPage isn't recorded, so the switcher's page count and the
        // indexes in PageShow cover usable pages only.
        if (!page) continue;
        page->Setup(slots.villageSetIds, slots.placeholders);
        // Pages start hidden; PageShow then activates the chosen one.
        made->SetActive(false);
        progressPages_.push_back(page);
    }
    if (PagesSwitcher) {
        // The switcher may outlive this window (it is content's choice where it sits).
        const ObjectRef self = Object().Ref();
        // Connected before the switcher learns its page count, so that a page change raised during
        // its Setup already reaches PageShow.
        if (pageConnection_ < 0)
            pageConnection_ = PagesSwitcher->OnPageChanged.Connect([this, self](int n) {
                if (self.Get() && !IsDestroyed()) PageShow(n);
            });
        PagesSwitcher->Setup(static_cast<int>(progressPages_.size()));
    } else {
        // With no switcher nothing else would activate a page, so the first is shown directly.
        PageShow(0);
    }
}

void ProgressWindow::Refresh() {
    const Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    if (!profile) return;
    if (EmpireName) EmpireName->SetText(profile->Nick());
    if (GlobalScore)
        GlobalScore->SetText(IconText(GetEngine(), "vp", profile->GlobalScore()));
}

void ProgressWindow::Back() {
    // Back (Escape) closes what is open over the window first: a building's preview, then a
    // set's info window.
    BuildingUnlockPopup* preview = nullptr;
    if (VillageInfoWindow)
        for (BuildingUnlockPopup* p : VillageInfoWindow->Object().GetComponentsInChildren<BuildingUnlockPopup>())
            if (!p->IsDestroyed()) preview = p;
    // The branches exclude each other, so one Back closes a single layer: with a preview open over
    // the info window, the first call closes the preview and a later one the info window.
    if (preview) {
        preview->Close();
    } else if (VillageInfoWindow && VillageInfoWindow->IsActiveAndEnabled()) {
        VillageInfoWindow->Close();
    } else if (ExitToPanel) {
        MenuPanelsManager::ShowPanel(ExitToPanel->GetComponent<MenuPanel>());
    } else if (MenuPanelsManager* manager = GetComponentInParent<MenuPanelsManager>()) {
        manager->Show(manager->startingPanel);
    }
}

void ProgressWindow::PageShow(std::int32_t pageNumber) {
    // A number outside the range matches no index and leaves all pages hidden.
    for (std::size_t i = 0; i < progressPages_.size(); ++i)
        progressPages_[i]->Object().SetActive(static_cast<std::int32_t>(i) == pageNumber);
}

void ProgressWindow::ShowVillage(std::int32_t villageSetId) {
    if (VillageInfoWindow) VillageInfoWindow->Show(villageSetId);
}

BuildingUnlockPopup* ProgressWindow::ShowBuilding(std::int32_t villageSetId, std::int32_t buildingIdInProgressSet,
                                                  const Template* buildingTemplate) {
    if (!BuildingUnlockPopupTemplate) return nullptr;
    // Back looks for previews under the info window's object, so the popup has to be created there
    // to be found.
    SceneObject* parent = VillageInfoWindow ? &VillageInfoWindow->Object() : &Object();
    SceneObject* made = Instantiate(*BuildingUnlockPopupTemplate, parent);
    BuildingUnlockPopup* popup = made ? made->GetComponent<BuildingUnlockPopup>() : nullptr;
    if (!popup) return nullptr;
    // Setup goes before Show so that the content is already built and refreshed when the popup
    // appears.
    popup->Setup(villageSetId, buildingIdInProgressSet, buildingTemplate);
    popup->Show();
    return popup;
}

}  // namespace rh
