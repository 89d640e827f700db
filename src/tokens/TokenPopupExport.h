#pragma once

#include "tokens/TokenPopup.h"

namespace rh {

class ItemsSelectorMulti;
class Label;

/// The export: give up one unit each of chosen resources for one victory point each
/// (CommandTokenExport; undoable). The multi selector offers the treasury's real resources
/// held now; with none, MessageNoResorces shows instead.
class TokenPopupExport : public TokenPopup {
public:
    ItemsSelectorMulti* ItemsSelector = nullptr;
    Label* MessageNoResorces = nullptr;

    void Show(rh::PopupType popupType, PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback,
              Callback onYesCallback, Callback onNoCallback) override;
    using TokenPopup::Show;
    void Refresh() override;
    void Trade();
    void SelectionChanged();

protected:
    bool ConfirmAllowed() const override;
};

}  // namespace rh
