#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Signal.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/PressSink.h"
#include "platform/ui/UiPointer.h"

namespace rh {

class Engine;
class SceneRenderer;

/// The game's window: resizable, portrait 540 x 960 points by default, high-DPI aware, with a
/// vsynced renderer (software when there is no accelerated one). Run() is the frame loop:
/// events to presses (the UI pointer and any other press sinks), Engine::Tick with the real
/// frame time (capped, so a stall does not jump the game), drawing, presenting.
class WindowFrontEnd {
public:
    struct Options {
        std::string title = "Rollhaven";
        int width = 540;
        int height = 960;
        std::string spritesDirectory;
    };

    /// Opens the window, or nullptr with the reason in `error`. Without a display (no video
    /// device, or only SDL's dummy or off-screen drivers) it fails with a message saying so.
    static std::unique_ptr<WindowFrontEnd> Open(const Options& options, std::string* error);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    /// Runs until RequestQuit() or the window is closed.
    void Run(Engine& engine);
    void RequestQuit() { quit_ = true; }

    /// Escape, or the back key.
    Signal<> OnBack;
    /// After a frame is drawn, before it is presented: its pixels can still be read back.
    Signal<> OnFrameDrawn;
    void AddPressSink(PressSink& sink) { sinks_.push_back(&sink); }
    UiPointer& Pointer() { return pointer_; }
    SceneRenderer& Renderer() { return *scene_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* RendererHandle() const { return renderer_; }

private:
    WindowFrontEnd() = default;
    void Dispatch(const InputAction& action);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    InputMapper mapper_;
    UiPointer pointer_;
    std::vector<PressSink*> sinks_;
    bool quit_ = false;
    bool videoInit_ = false;
};

}  // namespace rh
