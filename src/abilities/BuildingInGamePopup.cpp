/*
 * Brings a building popup's content up to date before the base popup shows it. The overload
 * without a type asks the content for one and forwards to the typed overload, so both paths
 * refresh exactly once.
 */
#include "abilities/BuildingInGamePopup.h"

#include "abilities/BuildingContent.h"
#include "platform/scene/SceneObject.h"

namespace rh {

BuildingContent* BuildingInGamePopup::Content() {
    if (!content_) content_ = Object().GetComponentInChildren<BuildingContent>(true);
    return content_;
}

void BuildingInGamePopup::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                               Callback onYes, Callback onNo) {
    if (BuildingContent* content = Content()) content->Refresh(false, false);
    Popup::Show(popupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
}

void BuildingInGamePopup::Show(PopupsManager* parentManager, Callback onOk, Callback onCancel, Callback onYes,
                               Callback onNo) {
    BuildingContent* content = Content();
    // The type is read before the refresh, so it must depend on game state, not on refreshed
    // widgets. Without content the popup's own PopupType applies.
    Show(content ? content->GetPopupType() : PopupType, parentManager, std::move(onOk), std::move(onCancel),
         std::move(onYes), std::move(onNo));
}

}  // namespace rh
