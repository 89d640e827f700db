/*
 * Recolours a list of labels whenever a toggle changes, listening to it from Start until
 * OnDestroy.
 */
#include "shell/ToggleTextColor.h"

#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace rh {

void ToggleTextColor::Start() {
    toggle_ = GetComponent<Toggle>();
    if (!toggle_) return;
    listener_ = toggle_->OnValueChanged.AddListener([this](const ActionArgs&) { Apply(toggle_->IsOn()); });
    // Gives the labels their first colour, before any change has been reported.
    Apply(toggle_->IsOn());
}

void ToggleTextColor::OnDestroy() {
    // A listener_ of -1 means Start never subscribed, so there is nothing to remove.
    if (toggle_ && listener_ >= 0 && !toggle_->IsDestroyed()) toggle_->OnValueChanged.RemoveListener(listener_);
}

// Replaces the whole colour, alpha included, so a fade on the same label is overwritten.
void ToggleTextColor::Apply(bool isOn) {
    for (Label* label : coloredTexts)
        if (label) label->color = isOn ? on : off;
}

}  // namespace rh
