/*
 * Lets a keyboard key press a UI button. Update polls the key, asks Hears whether the button may
 * react, then tints and clicks it. Key up, a focus change and disabling each take the tint away
 * again.
 */
#include "shell/KeyButton.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh {

void KeyButton::Awake() {
    if (!Button) Button = GetComponent<rh::Button>();
}

void KeyButton::OnEnable() {
    if (auto* keys = GetEngine().GetSystem<KeyInput>())
        focusConnection_ = keys->OnFocusChanged.Connect([this](bool) { Tint(false); });
}

// Update no longer runs to see the key come up, so the pressed look is cleared here. The id -1
// means not connected, which keeps a second disconnect from happening.
void KeyButton::OnDisable() {
    if (auto* keys = GetEngine().GetSystem<KeyInput>(); keys && focusConnection_ >= 0)
        keys->OnFocusChanged.Disconnect(focusConnection_);
    focusConnection_ = -1;
    Tint(false);
}

bool KeyButton::Hears() const {
    if (!Button || !Button->IsActiveAndEnabled() || !Button->IsInteractable()) return false;
    const Popup* popup = PopupsManager::ActivePopupIn(GetEngine());
    // With a popup open, the button must sit below the popup's object or on that very object.
    return !popup || Button->Object().IsDescendantOf(popup->Object()) || &Button->Object() == &popup->Object();
}

void KeyButton::Update() {
    KeyInput* keys = GetEngine().GetSystem<KeyInput>();
    if (!keys || !Button) return;
    if (keys->GetKeyDown(Key) && Hears()) {
        // Taken, so a panel this click shows does not hear the same press.
        keys->Consume(Key);
        Tint(true);
        Button->Click();
    }
    // Not gated by Hears, because the click may have locked or covered the button while the key
    // was still down.
    if (keys->GetKeyUp(Key)) Tint(false);
}

void KeyButton::Tint(bool pressed) {
    if (Button && !Button->IsDestroyed()) Button->SetPressedLook(pressed);
}

void KeyButton::LogOnClick() {
    std::string text;
    if (Button)
        if (const Label* label = Button->Object().GetComponentInChildren<Label>(true)) text = label->Text();
    Log::Info("LogOnClick() - " + text);
}

}  // namespace rh
