/*
 * Fills a token's popup and decides whether it can be confirmed. Setup stores the controller and
 * refreshes; Refresh runs again at each enabling, so a use made or undone while the popup was
 * hidden shows when it opens. Questions about the token go through Controller, which checks that
 * it still exists.
 */
#include "tokens/TokenPopup.h"

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "tokens/Token.h"
#include "tokens/TokenController.h"
#include "tokens/TokenDisplay.h"

namespace rh {

void TokenPopup::Setup(TokenController* tokenController) {
    tokenController_ = tokenController;
    controllerRef_ = tokenController ? tokenController->Object().Ref() : ObjectRef{};
    Refresh();
}

TokenController* TokenPopup::Controller() const {
    // The reference is tested before the pointer is followed: once the object is gone, calling
    // IsDestroyed through the pointer would read freed memory.
    if (!tokenController_ || !controllerRef_.Get() || tokenController_->IsDestroyed()) return nullptr;
    return tokenController_;
}

bool TokenPopup::IsTokenUsed() const {
    const TokenController* c = Controller();
    // A vanished controller counts as used, which keeps the confirm button off.
    return !c || c->IsUsed();
}

void TokenPopup::Refresh() {
    if (const TokenController* c = Controller(); c && c->Token()) {
        const Token& token = *c->Token();
        if (TokenName) TokenName->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), token.TokenName)));
        if (TokenDescription) TokenDescription->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), token.Description)));
        if (TokenImage) TokenImage->sprite = token.SelectableIcon;
        if (TokenDisplay) TokenDisplay->Setup(&token);
    }
    // Outside the block above, so the buttons are set even when there is no token to show.
    if (ButtonCancel) ButtonCancel->Object().SetActive(IsCancelAllowed());
    ConfirmRefresh();
}

void TokenPopup::ConfirmRefresh() {
    if (ButtonOK) ButtonOK->interactable = ConfirmAllowed();
}

void TokenPopup::ConfirmDisable() {
    // Holds only until the next ConfirmRefresh, which sets the button from ConfirmAllowed again.
    if (ButtonOK) ButtonOK->interactable = false;
}

void TokenPopup::OnEnteringComplete() {
    Popup::OnEnteringComplete();
    if (TokenDisplay) {
        TokenDisplay->Blink();
        TokenDisplay->TwinkleToggle(true);
    }
}

// Empty slots are skipped, and no dice at all gives an empty list. The pointers are borrowed from
// the dice collection, so the list must not be used after those dice are gone.
std::vector<ISelectableContent*> TokenPopup::RoundResourceDice() const {
    std::vector<ISelectableContent*> out;
    if (auto* dice = EmpireOf(*this).GetDiceResource())
        for (const auto& die : *dice)
            if (die) out.push_back(die.get());
    return out;
}

}  // namespace rh
