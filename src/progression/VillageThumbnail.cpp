/*
 * Fills one village tile in two stages. Setup stores the set's id and fills what depends on the
 * set alone: background, picture and name. Refresh fills what depends on the active profile, the
 * counter and colours, and runs from Setup, from OnEnable and on profile changes heard by
 * listener_.
 */
#include "progression/VillageThumbnail.h"

#include <string>

#include "persistence/Profile.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/BuildingThumbnail.h"
#include "progression/ProgressWindow.h"
#include "progression/ProgressionHost.h"
#include "sheet/VillageTheme.h"
#include "sheet/BuildingsElementsSet.h"
#include "progression/IconText.h"
#include "shell/AppText.h"

namespace rh {

void VillageThumbnail::Setup(std::int32_t villageSetId) {
    villageSetId_ = villageSetId;
    const BuildingsElementsSet* set = FindVillageSet(Service<ProgressionHost>(), villageSetId);
    if (!set) return;
    // A set without a theme, or a theme without a thumbnail background, leaves the sprite already
    // on the image.
    if (Background && set->Theme && !set->Theme->ThumbnailBackground.empty())
        Background->sprite = set->Theme->ThumbnailBackground;
    if (BuildingAnimation)
        if (const Template* building = set->GetElement(ThumbnailBuildingID))
            BuildingAnimation->sprite = BuildingThumbnail::LookOf(*building).sprite;
    if (SetName) SetName->SetText(AppText::Translate(GetEngine(), set->Name));
    Refresh();
}

void VillageThumbnail::Refresh() {
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    const VillageSetProgress* progress = profile && villageSetId_ >= 0 ? profile->GetProgress(villageSetId_) : nullptr;
    if (!progress) return;
    const bool open = progress->AllBuildingUnlocked();
    if (Counter) {
        // With four buildings open the counter reads "4/6"; at six it changes to the high score.
        Counter->SetText(open ? IconText(GetEngine(), "vp", progress->HighScore)
                              : std::to_string(progress->BuildingsUnlockedNumber()) + "/" +
                                    std::to_string(VillageSetProgress::BuildingsNumber));
    }
    if (BuildingAnimation) BuildingAnimation->color = open ? BuildingUnlockedColor : BuildingLockedColor;
    if (Background) Background->color = open ? BackgroundUnlockedColor : BackgroundLockedColor;
}

void VillageThumbnail::Click() {
    if (villageSetId_ < 0) return;
    if (ProgressWindow* window = ProgressWindow::Instance(GetEngine())) window->ShowVillage(villageSetId_);
}

void VillageThumbnail::OnEnable() {
    listener_.Listen(GetEngine(), [this] { Refresh(); });
    // Changes made while the tile was disabled were not heard, so the state is read again. Before
    // Setup the id is -1 and this call does nothing.
    Refresh();
}

void VillageThumbnail::OnDisable() { listener_.Stop(); }

}  // namespace rh
