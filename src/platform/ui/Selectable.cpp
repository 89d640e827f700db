#include "platform/ui/Selectable.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/OpacityGroup.h"

namespace rh {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Asked for every button each frame and by the bot's every choice: the components are
    // walked in place, with no list of groups per ancestor.
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            if (const auto* g = detail::ComponentCast<OpacityGroup>(c.get()); g && g->Enabled() && !g->interactable)
                return false;
        }
    return true;
}

Selectable::State Selectable::CurrentState() const {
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
