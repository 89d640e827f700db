/*
 * Lets the player pick one of the round's resource dice and turns that pick into a
 * CommandTokenBoon. Show() fills the selector, SelectionChanged() has the confirm state worked out
 * again through ConfirmAllowed(), and Claim() gives the command and closes.
 */
#include "tokens/TokenPopupBoon.h"

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "shell/ItemsSelector.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/TokenController.h"
#include "treasury/Resource.h"

namespace rh {

void TokenPopupBoon::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                          Callback onYes, Callback onNo) {
    TokenPopup::Show(popupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    if (ItemsSelector) ItemsSelector->Setup(RoundResourceDice());
    Refresh();
}

bool TokenPopupBoon::ConfirmAllowed() const {
    return TokenPopup::ConfirmAllowed() && ItemsSelector && ItemsSelector->IsContentSelected();
}

void TokenPopupBoon::SelectionChanged() { ConfirmRefresh(); }

void TokenPopupBoon::Claim() {
    TokenController* token = Controller();
    // A selected content that is not a DiceResource casts to null, so the claim ends below with
    // the token untouched.
    const auto* die = ItemsSelector ? dynamic_cast<const DiceResource*>(ItemsSelector->SelectedContent()) : nullptr;
    if (!token || !die || token->IsUsed()) return;
    ConfirmDisable();
    const ResourceContainer result = die->Result();
    // A result without a resource is passed on as an empty name.
    EmpireOf(*this).CommandGive(
        std::make_unique<CommandTokenBoon>(token->ID(), result.resource ? result.resource->Name() : std::string()));
    Ok();
}

}  // namespace rh
