#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

class Graphic;
class SceneObject;

/// What IsInteractable learnt while it is asked of many controls in a scene that stays as it is
/// in between (no object moved, no component or opacity group changed): the objects found with
/// no locking group on them or on any ancestor, where a later walk up from another control can
/// stop. Clear it, or use a new one, once anything may have changed.
class InteractableMemo {
public:
    void Clear() { free_.clear(); }

private:
    friend class Selectable;
    std::vector<const SceneObject*> free_;
};

/// The base of every pressable control (button, toggle, slider): an interactable flag, the
/// colours of its four states and the pointer hooks the UI pointer calls.
///
/// The state's colour multiplies the colour of `targetGraphic` when it is drawn (by default
/// the graphic on the same object), so a designer's tint and the state combine.
class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Color normalColor = Color::White();
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1.0f};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabledColor{0.70f, 0.70f, 0.70f, 0.55f};
    /// The graphic the state colour tints; found on the object when it awakes if unset.
    Graphic* targetGraphic = nullptr;

    /// Interactable itself and not inside a non-interactable opacity group.
    bool IsInteractable() const;
    /// The same answer, reusing and extending what the memo learnt from the controls asked
    /// before (their ancestors shared with this one are not walked again).
    bool IsInteractable(InteractableMemo& memo) const;
    State CurrentState() const;
    /// The colour of the current state.
    Color StateColor() const;

    // --- called by the UI pointer (canvas units) --------------------------------------------
    virtual void PointerEnter() { hovered_ = true; }
    virtual void PointerExit() { hovered_ = false; }
    virtual void PointerDown(Vec2 canvasPoint);
    virtual void PointerDrag(Vec2 canvasPoint) { (void)canvasPoint; }
    /// `inside`: the press ended over this control (a click for buttons and toggles).
    virtual void PointerUp(Vec2 canvasPoint, bool inside);
    /// Shows the pressed state without a pointer (a keyboard key held on it), or ends it.
    void SetPressedLook(bool pressed) { pressed_ = pressed; }
    /// Whether the state colour multiplies the target graphic when it is drawn; false for a
    /// control that fades its pictures' `stateTint` itself.
    virtual bool TintsTargetWhenDrawn() const { return true; }

protected:
    void Awake() override;
    void OnDisable() override;

    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace rh
