#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/OpacityGroup.h"

namespace rh {

namespace {

/// An enabled opacity group that is not interactable sits on the object.
bool HoldsLockingGroup(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (const auto* g = detail::ComponentCast<OpacityGroup>(c.get());
            g && g->Enabled() && !g->interactable)
            return true;
    }
    return false;
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Asked for every button each frame and by the bot's every choice: the components are
    // walked in place, with no list of groups per ancestor.
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (HoldsLockingGroup(*o)) return false;
    return true;
}

bool Selectable::IsInteractable(InteractableMemo& memo) const {
    if (!interactable) return false;
    std::vector<const SceneObject*>& known = memo.free_;
    const auto knownEnd = static_cast<std::ptrdiff_t>(known.size());
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        // Free from there up: so is every object walked below it.
        if (std::find(known.begin(), known.begin() + knownEnd, o) != known.begin() + knownEnd) return true;
        if (HoldsLockingGroup(*o)) {
            // Those walked below a lock are not free of one.
            known.resize(static_cast<std::size_t>(knownEnd));
            return false;
        }
        known.push_back(o);
    }
    return true;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::StateColor() const {
    switch (CurrentState()) {
        case State::Normal: return normalColor;
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
    }
    return normalColor;
}

void Selectable::PointerDown(Vec2) { pressed_ = true; }

void Selectable::PointerUp(Vec2, bool) { pressed_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // A control hidden mid-press must not come back pressed.
    pressed_ = false;
    hovered_ = false;
}

}  // namespace rh
