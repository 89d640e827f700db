/*
 * Sets the caption's colour from the button's state each frame, and does nothing while either
 * pointer is null.
 */
#include "shell/LabelOnButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rh {

void LabelOnButton::Start() {
    if (!Button) Button = GetComponentInParent<rh::Button>();
}

void LabelOnButton::Update() {
    if (Button && Text) Text->SetColor(Button->IsInteractable() ? TextInteractable : TextNoninteractable);
}

}  // namespace rh
