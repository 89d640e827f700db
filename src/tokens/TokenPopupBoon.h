#pragma once

#include "tokens/TokenPopup.h"

namespace rh {

class ItemsSelector;

/// The boon: one unit of the resource shown on a resource die of this round, chosen in the
/// single selector (CommandTokenBoon; undoable).
class TokenPopupBoon : public TokenPopup {
public:
    rh::ItemsSelector* ItemsSelector = nullptr;

    /// The base show, then the selector over this round's resource dice.
    void Show(rh::PopupType popupType, PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback,
              Callback onYesCallback, Callback onNoCallback) override;
    using TokenPopup::Show;
    void Claim();
    void SelectionChanged();

protected:
    bool ConfirmAllowed() const override;
};

}  // namespace rh
