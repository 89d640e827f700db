#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/InputMapper.h"
#include "platform/sdl/InputRouter.h"

namespace rh {

class Engine;
class SceneRenderer;

/// The game's window: resizable, portrait 540 x 960 points by default, high-DPI aware, with a
/// vsynced renderer (software when there is no accelerated one). Run() is the frame loop:
/// events to presses (through the InputRouter: the UI pointer and any other press sinks),
/// Engine::Tick with the real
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
    /// The window's input goes to the engine's interface.
    static std::unique_ptr<WindowFrontEnd> Open(Engine& engine, const Options& options, std::string* error);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    /// Runs until RequestQuit() or the window is closed. RequestQuit may be called from
    /// inside the frame (a button's click): the loop ends after that frame is drawn.
    void Run(Engine& engine);
    void RequestQuit() { quit_ = true; }

    /// The input path: its OnBack is Escape or the back key.
    InputRouter& Input() { return input_; }
    void AddPressSink(PressSink& sink) { input_.AddPressSink(sink); }
    UiPointer& Pointer() { return input_.Pointer(); }
    /// After a frame is drawn, before it is presented: its pixels can still be read back.
    Signal<> OnFrameDrawn;
    /// The app goes to the background (may be stopped there): between frames, on the main thread.
    Signal<> OnBackground;
    SceneRenderer& Renderer() { return *scene_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* RendererHandle() const { return renderer_; }

private:
    explicit WindowFrontEnd(Engine& engine) : input_(engine) {}
    /// One frame: events, Engine::Tick with the time since the last frame, draw, present.
    void Frame(Engine& engine);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    InputMapper mapper_;
    InputRouter input_;
    bool quit_ = false;
    bool videoInit_ = false;
    Uint64 lastFrame_ = 0;
};

}  // namespace rh
