#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class BuildingUnlockPopup;
class Label;
class PagesSwitcher;
class ProgressPage;
class SceneObject;
class Template;
class VillageInfoWindow;

/// The progress panel: the profile's village sets on pages of ThumbsPerPage thumbnails, then
/// placeholders up to the configured total, with the empire's name and global score. Built once,
/// when first shown; sets added later appear when it is built again.
class ProgressWindow : public Component {
public:
    static constexpr std::int32_t kThumbsPerPage = 12;

    std::int32_t ThumbsPerPage = kThumbsPerPage;
    SceneObject* ProgressPagesParent = nullptr;
    rh::VillageInfoWindow* VillageInfoWindow = nullptr;
    rh::PagesSwitcher* PagesSwitcher = nullptr;
    rh::Label* EmpireName = nullptr;
    rh::Label* GlobalScore = nullptr;
    const Template* ProgressPageTemplate = nullptr;
    const Template* BuildingUnlockPopupTemplate = nullptr;

    static ProgressWindow* Instance(Engine& engine);

    /// Builds the pages (once).
    void Setup();
    /// The empire's name and "{[vp]} global score".
    void Refresh();
    /// The window's Back: closes a building preview, else the village info window, when open;
    /// otherwise shows
    /// ExitToPanel, else the starting panel (the main menu) of the
    /// menu panels manager above the window; nothing outside a menu.
    void Back();
    /// The menu panel Back shows.
    SceneObject* ExitToPanel = nullptr;
    /// Hides every page and shows that one.
    void PageShow(std::int32_t pageNumber);
    void ShowVillage(std::int32_t villageSetId);
    /// The building preview popup, under the village info window (else this window).
    BuildingUnlockPopup* ShowBuilding(std::int32_t villageSetId, std::int32_t buildingIdInProgressSet,
                                      const Template* buildingTemplate);
    const std::vector<ProgressPage*>& Pages() const { return progressPages_; }

    /// How many pages entries and placeholders need (none for nothing), ThumbsPerPage each.
    static std::int32_t PagesNeeded(std::int32_t entries, std::int32_t placeholders, std::int32_t perPage);
    /// What each page holds: the sets in order from the front, then placeholders once the sets
    /// are placed, perPage slots to a page.
    struct PageSlots {
        std::vector<std::int32_t> villageSetIds;
        std::int32_t placeholders = 0;
        bool operator==(const PageSlots&) const = default;
    };
    static std::vector<PageSlots> LayOut(const std::vector<std::int32_t>& villageSetIds, std::int32_t placeholders,
                                         std::int32_t perPage);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool isSetUp_ = false;
    int pageConnection_ = -1;
    std::vector<ProgressPage*> progressPages_;
};

}  // namespace rh
