/*
 * Copies the host's undo answer into the button on each refresh; a missing HUD or host counts as
 * nothing to undo.
 */
#include "game/ButtonUndo.h"

#include "game/HudController.h"
#include "game/HudHost.h"
#include "platform/ui/Button.h"

namespace rh {

void ButtonUndo::StatusRefresh() {
    rh::Button* button = Target ? Target : GetComponent<rh::Button>();
    if (!button) return;
    HudController* hud = HudController::Find(*this);
    HudHost* host = hud ? hud->Host() : nullptr;
    button->interactable = host && host->IsUndoPossible();
}

}  // namespace rh
