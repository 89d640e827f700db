#pragma once

#include <string>

#include "platform/input/KeyInput.h"
#include "platform/scene/Component.h"

namespace rh {

class Button;

/// A keyboard key drives the button on its object: while the button is interactable (and
/// shown), the key's down tints its graphic with the pressed colour and clicks it, the key's up
/// returns it to the normal colour, and so does losing or gaining the app's focus. The Escape
/// key on a panel's Back button is the back key of that panel.
///
/// Only the front of the interface hears the key: while a popup of the engine's popups layer
/// is open, only a button inside that popup does, so Escape answers the dialog in front.
class KeyButton : public Component {
public:
    KeyCode Key = KeyCode::Escape;
    rh::Button* Button = nullptr;
    /// Writes "LogOnClick() - " and the text of the label under the button to the log.
    void LogOnClick();

    /// Whether the key reaches the button now (shown, interactable, in front).
    bool Hears() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Tint(bool pressed);
    int focusConnection_ = -1;
};

}  // namespace rh
