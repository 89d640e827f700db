#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

class Button;
class Label;

/// Colours a button's caption by whether the button can be pressed, every frame.
class LabelOnButton : public Component {
public:
    Color TextInteractable = Color::Black();
    Color TextNoninteractable{0.4f, 0.4f, 0.4f, 1.0f};
    Label* Text = nullptr;
    /// The first button among its parents when none is set.
    rh::Button* Button = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace rh
