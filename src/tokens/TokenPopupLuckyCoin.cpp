/*
 * Pays a fixed award on the spot: Claim() marks the token used, adds Award to the empire, closes
 * the popup and then triggers the claim events. A missing controller or a used token stops it
 * before anything changes.
 */
#include "tokens/TokenPopupLuckyCoin.h"

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "shell/UiSound.h"
#include "tokens/TokenController.h"
#include "tokens/TokenDisplay.h"

namespace rh {

void TokenPopupLuckyCoin::Claim() {
    TokenController* token = Controller();
    if (!token || token->IsUsed()) return;
    ConfirmDisable();
    token->UsageIncrease();
    EmpireOf(*this).ResourceGain(Award, true);
    Ok();
    for (GameEvent* event : OnClaimEvents)
        if (event) event->Trigger(nullptr);
}

void TokenPopupLuckyCoin::OnEnteringComplete() {
    TokenPopup::OnEnteringComplete();
    PlayUiSound(GetEngine(), "claim");
    if (TokenDisplay) TokenDisplay->RaysToggle(true);
}

}  // namespace rh
