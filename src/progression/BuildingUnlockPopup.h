#pragma once

#include <cstdint>

#include "shell/Popup.h"

namespace rh {

class BuildingContent;
class BuildingController;
class SceneObject;
class Template;

/// The preview of one building of a set, opened from its thumbnail: the building's own popup
/// content in preview mode, drawn as unlocked, with OK. The building is copied inactive under
/// the popup (it never wakes, so it takes no part in a game) only to give the content its data.
/// It stands on its own, not in the popups manager's queue (it opens over the village info
/// window, wherever that is drawn): its OK hides it and it destroys itself once hidden.
class BuildingUnlockPopup : public Popup {
public:
    SceneObject* Panel = nullptr;
    SceneObject* ContentPosition = nullptr;

    void Setup(std::int32_t villageSetId, std::int32_t buildingIdInProgressSet, const Template* buildingTemplate);
    void Refresh();
    void Show();
    void Close();
    /// The OK button: hides the popup with its animation, then destroys it.
    void Ok() override;

    BuildingContent* Content() const { return content_; }

private:
    std::int32_t villageSetId_ = -1;
    std::int32_t buildingNumber_ = 0;
    BuildingController* building_ = nullptr;
    BuildingContent* content_ = nullptr;
};

}  // namespace rh
