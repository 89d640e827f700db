#pragma once

#include "shell/Popup.h"

namespace rh {

class BuildingContent;

/// A building's popup: refreshes its content before it shows, and takes its type from the
/// content when shown without one (a tap on the building).
class BuildingInGamePopup : public Popup {
public:
    void Show(rh::PopupType popupType, PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback,
              Callback onYesCallback, Callback onNoCallback) override;
    void Show(PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback, Callback onYesCallback,
              Callback onNoCallback) override;

    /// The content among the popup's children (inactive ones included), found once.
    BuildingContent* Content();

private:
    BuildingContent* content_ = nullptr;
};

}  // namespace rh
