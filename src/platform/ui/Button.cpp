/*
 * Passes a pointer press on to the action lists; a release over the button ends in Click, which
 * checks again that it is usable.
 */
#include "platform/ui/Button.h"

namespace rh {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke(&Object());
}

void Button::PointerDown(Vec2 canvasPoint) {
    Selectable::PointerDown(canvasPoint);
    if (pressed_ && IsActiveAndEnabled() && IsInteractable()) OnPress.Invoke(&Object());
}

void Button::PointerUp(Vec2 canvasPoint, bool inside) {
    // Read first, because the base call clears pressed_.
    const bool wasPressed = pressed_;
    Selectable::PointerUp(canvasPoint, inside);
    if (wasPressed) OnRelease.Invoke(&Object());
    if (wasPressed && inside) Click();
}

}  // namespace rh
