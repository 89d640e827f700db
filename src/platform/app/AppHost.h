#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Signal.h"

namespace rh {

/// What the program running the engine offers to the game: a way to ask it to quit or to go
/// to the background.
/// A front end adds one and listens to `OnQuitRequested` (the window closes, the headless
/// loop stops); without one nothing asks the game to quit, so components look it up and do
/// nothing when it is missing. The request is only a request: the front end ends its loop at
/// a frame boundary, never inside a component's call.
class AppHost : public EngineSystem {
public:
    TickPhase Phase() const override { return TickPhase::Late; }
    void Tick(Engine&) override {}

    /// Marks the request and tells the listeners; asking again only repeats the signal.
    void RequestQuit() {
        quitRequested_ = true;
        OnQuitRequested.Emit();
    }
    bool QuitRequested() const { return quitRequested_; }
    /// Asks the front end to send the app to the background (a desktop window iconifies).
    void RequestMinimize() { OnMinimizeRequested.Emit(); }

    Signal<> OnQuitRequested;
    Signal<> OnMinimizeRequested;

private:
    bool quitRequested_ = false;
};

}  // namespace rh
