#pragma once

#include <string>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Signal.h"

namespace rh {

/// The keys the game reacts to (a phone's back key arrives as Escape).
enum class KeyCode { None, Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, Space };

/// The keyboard as the game sees it: the front end (or a test, or a bot) feeds key presses,
/// releases and typed text; each frame (Input phase) they become this frame's downs, ups and
/// text, read by components in their Update. What is fed between two frames is seen in the
/// next one, so a key pressed and released between frames is still down once and up once.
class KeyInput : public EngineSystem {
public:
    TickPhase Phase() const override { return TickPhase::Input; }
    void Tick(Engine& engine) override;

    // --- fed by the front end -----------------------------------------------------------------
    void Press(KeyCode key);
    void Release(KeyCode key);
    /// Text typed (UTF-8), after the keyboard layout and any input method.
    void Type(const std::string& utf8);
    /// The app lost or gained the focus: held keys are let go (no up is reported).
    void FocusChanged(bool focused);

    // --- read by the game -----------------------------------------------------------------------
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool IsHeld(KeyCode key) const;
    /// Takes this frame's down of key: later readers this frame see none (one press acts once).
    void Consume(KeyCode key);
    /// This frame's typed text, in order.
    const std::string& TypedText() const { return typed_; }
    /// Raised in the Input phase with the new focus state.
    Signal<bool> OnFocusChanged;

private:
    struct Event {
        enum class Kind { Down, Up, Focus } kind;
        KeyCode key = KeyCode::None;
        bool focused = true;
    };
    std::vector<Event> queued_;
    std::string queuedText_;
    std::vector<KeyCode> down_;
    std::vector<KeyCode> up_;
    std::vector<KeyCode> held_;
    std::string typed_;
};

}  // namespace rh
