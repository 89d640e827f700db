#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;

/// The HUD's token button: interactable, with its exclamation mark shown, exactly while a
/// claimed token waits to be used (the HUD host's IsTokenInteractable, which the game answers
/// with EmpireController::IsTokenInteractable). Refreshed when enabled, by the HUD's event
/// bindings and with the HUD's other buttons.
class ButtonToken : public Component {
public:
    SceneObject* ExclamationMark = nullptr;

    void StatusRefresh();

protected:
    void OnEnable() override { StatusRefresh(); }

private:
    /// The button on the same object.
    Button* buttonToken = nullptr;
};

}  // namespace rh
