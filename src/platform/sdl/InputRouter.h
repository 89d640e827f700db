#pragma once

#include <vector>

#include "platform/scene/Signal.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/PressSink.h"
#include "platform/ui/UiPointer.h"

namespace rh {

/// Where the window's input goes, apart from the window so the path can be driven without
/// a display: each mapped action reaches the UI pointer first, then every press sink (the
/// touch layer) in the order added. A press is delivered to both: the UI pointer clicks the
/// control under it, and the touch layer still sees the finger, marked over the UI, so the
/// game can tell a press on the interface from one on the sheet. Keys, typed text and the
/// window's focus go to the engine's KeyInput.
class InputRouter {
public:
    explicit InputRouter(Engine& engine) : engine_(&engine), pointer_(engine) {}

    void Dispatch(const InputAction& action);
    /// Maps one SDL event and dispatches what it means.
    void Feed(InputMapper& mapper, const SDL_Event& event) {
        for (const InputAction& a : mapper.Map(event)) Dispatch(a);
    }

    void AddPressSink(PressSink& sink) { sinks_.push_back(&sink); }
    UiPointer& Pointer() { return pointer_; }

    /// Escape, or the back key.
    Signal<> OnBack;
    /// The window was closed.
    bool QuitAsked() const { return quit_; }

private:
    Engine* engine_;
    UiPointer pointer_;
    std::vector<PressSink*> sinks_;
    bool quit_ = false;
};

}  // namespace rh
