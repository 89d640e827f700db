/*
 * Fans one action out by its kind in a single synchronous call: Back is emitted at once, while
 * quitting only sets a flag for the owner to poll. Hover stops at the pointer, since PressSink has
 * no call for it.
 */
#include "platform/sdl/InputRouter.h"

#include "platform/input/KeyInput.h"
#include "platform/scene/Engine.h"

namespace rh {

void InputRouter::Dispatch(const InputAction& a) {
    using K = InputAction::Kind;
    switch (a.kind) {
        // Stays set: nothing in this class turns it back to false.
        case K::Quit: quit_ = true; break;
        case K::Back: OnBack.Emit(); break;
        case K::Cancel: pointer_.CancelAll(); break;
        case K::Hover: pointer_.Hover(a.position); break;
        case K::Down:
            pointer_.Down(a.id, a.position);
            for (PressSink* s : sinks_) s->PressDown(a.id, a.position);
            break;
        case K::Move:
            pointer_.Move(a.id, a.position);
            for (PressSink* s : sinks_) s->PressMove(a.id, a.position);
            break;
        case K::KeyDown:
        case K::KeyUp:
        case K::Text:
        case K::Focus:
            // Looked up per action, so an engine without a KeyInput drops these four kinds
            // silently.
            if (auto* keys = engine_->GetSystem<KeyInput>()) {
                if (a.kind == K::KeyDown) keys->Press(a.key);
                else if (a.kind == K::KeyUp) keys->Release(a.key);
                else if (a.kind == K::Text) keys->Type(a.text);
                else keys->FocusChanged(a.id != 0);
            }
            break;
        case K::Up:
            pointer_.Up(a.id, a.position);
            for (PressSink* s : sinks_) s->PressUp(a.id, a.position);
            break;
    }
}

}  // namespace rh
