/*
 * Looks up the host through the HUD at each refresh and gives its one answer to both the button
 * and the mark, so with no HUD or host both go off.
 */
#include "game/ButtonToken.h"

#include "game/HudController.h"
#include "game/HudHost.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace rh {

void ButtonToken::StatusRefresh() {
    if (!buttonToken) buttonToken = GetComponent<Button>();
    // Through the HUD's host (the game's EmpireController::IsTokenInteractable).
    const HudController* hud = HudController::Find(*this);
    const HudHost* host = hud ? hud->Host() : nullptr;
    const bool waiting = host && host->IsTokenInteractable();
    if (buttonToken) buttonToken->interactable = waiting;
    if (ExclamationMark) ExclamationMark->SetActive(waiting);
}

}  // namespace rh
