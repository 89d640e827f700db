#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Selectable.h"

namespace rh {

/// A pressable control: a press that is released over it, while it is interactable, is a
/// click and runs `OnClick` (the sender is the button's object).
class Button : public Selectable {
public:
    ActionList OnClick;

    /// Runs OnClick as a click would (keyboard shortcuts, tests); nothing when not interactable.
    void Click();

    void PointerUp(Vec2 canvasPoint, bool inside) override;
};

}  // namespace rh
