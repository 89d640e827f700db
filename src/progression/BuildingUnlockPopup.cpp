/*
 * Makes two template copies for one preview: a building under an inactive holder that supplies
 * data, and the visible content that reads it. Setup comes before Show, as in
 * ProgressWindow::ShowBuilding. It stops at the first missing piece and leaves content_ null,
 * which turns Refresh into a no-op while Show and Ok still work. Close goes through Ok, so both
 * ways out share one path.
 */
#include "progression/BuildingUnlockPopup.h"

#include "abilities/BuildingContent.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "progression/ProgressionHost.h"
#include "shell/MenuHints.h"
#include "sheet/BuildingStorage.h"
#include "sheet/BuildingsElementsSet.h"
#include "village/BuildingController.h"

namespace rh {

void BuildingUnlockPopup::Setup(std::int32_t villageSetId, std::int32_t buildingIdInProgressSet,
                                const Template* buildingTemplate) {
    villageSetId_ = villageSetId;
    buildingNumber_ = buildingIdInProgressSet;
    if (!buildingTemplate) return;
    // A holder that stays inactive: the copied building never awakes.
    SceneObject& holder = GetEngine().CreateObject("PreviewedBuilding", &Object());
    // The holder must be inactive before the building is copied into it; in the other order the
    // copy could awake first.
    holder.SetActive(false);
    SceneObject* building = Instantiate(*buildingTemplate, &holder);
    building_ = building ? building->GetComponent<BuildingController>() : nullptr;
    if (!building_ || !building_->PopupContentTemplate) return;
    SceneObject* made = Instantiate(*building_->PopupContentTemplate, ContentPosition ? ContentPosition : &Object());
    content_ = made ? made->GetComponent<BuildingContent>() : nullptr;
    if (!content_) return;
    // The set is looked up only for its theme; an id the host doesn't list passes a null theme to
    // the content.
    const BuildingsElementsSet* set = FindVillageSet(Service<ProgressionHost>(), villageSetId);
    content_->Setup(building_, this, set ? set->Theme : nullptr);
    // A storage in the content only shows: it belongs to no building of a game.
    for (BuildingStorage* storage : made->GetComponentsInChildren<BuildingStorage>(true)) storage->SetEnabled(false);
    Refresh();
}

void BuildingUnlockPopup::Refresh() {
    if (content_) content_->Refresh(true, true);
}

void BuildingUnlockPopup::Show() {
    // The callback captures this reference by value and tests it before it calls IsDestroyed,
    // since that call already needs a living popup.
    const ObjectRef self = Object().Ref();
    Popup::Show(PopupType::Ok, nullptr,
                [this, self] {
                    if (self.Get() && !IsDestroyed()) GetEngine().Destroy(Object());
                },
                {}, {}, {});
    MenuHints::Show(GetEngine(), MenuHint::BuildingPreview);
}

void BuildingUnlockPopup::Ok() {
    // A popup with a parent leaves closing to the base class. One without stores its result first,
    // then hides itself.
    if (parent) {
        Popup::Ok();
        return;
    }
    result = PopupResult::Ok;
    Deactivate({}, false);
}

void BuildingUnlockPopup::Close() { Ok(); }

}  // namespace rh
