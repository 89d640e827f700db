/*
 * Drives the button's interactable flag and the exclamation mark from one answer of
 * EmpireController, so the two agree after a refresh.
 */
#include "tokens/ButtonToken.h"

#include "game/EmpireController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace rh {

void ButtonToken::StatusRefresh() {
    // Found at the first refresh, then kept.
    if (!buttonToken) buttonToken = GetComponent<Button>();
    const bool waiting = EmpireController::IsTokenInteractable();
    if (buttonToken) buttonToken->interactable = waiting;
    if (ExclamationMark) ExclamationMark->SetActive(waiting);
}

}  // namespace rh
