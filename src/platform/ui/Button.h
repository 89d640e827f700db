#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Selectable.h"

namespace rh {

/// A pressable control: a press that is released over it, while it is interactable, is a
/// click and runs `OnClick` (the sender is the button's object). `OnPress` and `OnRelease` run
/// when a press starts on it and when that press ends (wherever it ends), while it is
/// interactable: a layer that shows something only while held listens to them.
class Button : public Selectable {
public:
    ActionList OnClick;
    ActionList OnPress;
    ActionList OnRelease;

    /// Runs OnClick as a click would (keyboard shortcuts, tests); nothing when not interactable.
    void Click();

    void PointerDown(Vec2 canvasPoint) override;
    void PointerUp(Vec2 canvasPoint, bool inside) override;
};

}  // namespace rh
