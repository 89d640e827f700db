/*
 * Asks the HUD's host at each refresh whether the turn end is active; with no HUD or no host the
 * button is disabled.
 */
#include "game/ButtonTurnEnd.h"

#include "game/HudController.h"
#include "game/HudHost.h"
#include "platform/ui/Button.h"

namespace rh {

void ButtonTurnEnd::StatusRefresh() {
    rh::Button* button = Target ? Target : GetComponent<rh::Button>();
    if (!button) return;
    HudController* hud = HudController::Find(*this);
    HudHost* host = hud ? hud->Host() : nullptr;
    button->interactable = host && host->GameTurnEndIsActive();
}

}  // namespace rh
