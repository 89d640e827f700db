/*
 * Pays the ally out on the spot: Claim() marks the token used, adds the peon, closes the popup and
 * only then triggers the claim events, skipping null entries. OnEnteringComplete() adds the sound
 * and rays.
 */
#include "tokens/TokenPopupAlly.h"

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "shell/UiSound.h"
#include "tokens/TokenController.h"
#include "tokens/TokenDisplay.h"

namespace rh {

void TokenPopupAlly::Claim() {
    TokenController* token = Controller();
    if (!token || token->IsUsed()) return;
    ConfirmDisable();
    token->UsageIncrease();
    EmpireOf(*this).PeonsGain(PeonsGain, true, PeonAction::Unspecified);
    Ok();
    for (GameEvent* event : OnClaimEvents)
        if (event) event->Trigger(nullptr);
}

void TokenPopupAlly::OnEnteringComplete() {
    TokenPopup::OnEnteringComplete();
    PlayUiSound(GetEngine(), "claim");
    if (TokenDisplay) TokenDisplay->RaysToggle(true);
}

}  // namespace rh
