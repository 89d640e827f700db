#pragma once

#include <vector>

#include "tokens/TokenPopup.h"

namespace rh {

class ItemsSelector;

/// The yield: harvesting the resource shown on a chosen resource die of this round costs no
/// peons for the rest of the round (CommandTokenYield; undoable). In the tutorial game the
/// selector's three slots open only in their listed steps.
class TokenPopupYield : public TokenPopup {
public:
    std::vector<int> TutorialSlot0UnlockedInSteps;
    std::vector<int> TutorialSlot1UnlockedInSteps;
    std::vector<int> TutorialSlot2UnlockedInSteps;
    rh::ItemsSelector* ItemsSelector = nullptr;

    void Show(rh::PopupType popupType, PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback,
              Callback onYesCallback, Callback onNoCallback) override;
    using TokenPopup::Show;
    void Claim();
    void SelectionChanged();

protected:
    bool ConfirmAllowed() const override;
};

}  // namespace rh
