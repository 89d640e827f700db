#include "platform/sdl/WindowFrontEnd.h"

#include <algorithm>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SceneRenderer.h"

namespace rh {

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(Engine& engine, const Options& options, std::string* error) {
    // Count each press once: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<WindowFrontEnd> fe(new WindowFrontEnd(engine));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    fe->videoInit_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
        if (error) *error = std::string("no display to open a window on (video driver '") + (driver ? driver : "none") + "')";
        return nullptr;
    }
    fe->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!fe->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(fe->window_, 180, 320);
    fe->renderer_ = SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!fe->renderer_) fe->renderer_ = SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!fe->renderer_) {
        if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    fe->scene_ = std::make_unique<SceneRenderer>(fe->renderer_, options.spritesDirectory);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(fe->renderer_, &info);
    Log::Info(std::string("window on '") + driver + "', renderer '" + (info.name ? info.name : "?") + "'");
    return fe;
}

WindowFrontEnd::~WindowFrontEnd() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontEnd::Frame(Engine& engine) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    mapper_.SetSizes({static_cast<float>(ww), static_cast<float>(wh)},
                     {static_cast<float>(dw), static_cast<float>(dh)});
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Going to the background (a phone's home key, a hidden window or tab): the app may be
        // stopped there without another frame, so what it keeps must be written now.
        const bool background = e.type == SDL_APP_WILLENTERBACKGROUND ||
                                (e.type == SDL_WINDOWEVENT &&
                                 (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED));
        if (background) OnBackground.Emit();
        input_.Feed(mapper_, e);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Capped: a stall (a dragged window, a breakpoint, a hidden tab) must not jump the game ahead.
    const float dt = static_cast<float>(std::min(0.1, static_cast<double>(now - lastFrame_) / freq));
    lastFrame_ = now;
    engine.Tick(dt);
    scene_->Draw(engine);
    OnFrameDrawn.Emit();
    SDL_RenderPresent(renderer_);
}

#ifdef __EMSCRIPTEN__

void WindowFrontEnd::Run(Engine& engine) {
    // The browser owns the loop: one frame per animation callback, none while the tab is
    // hidden (the game pauses there). Run does not return; the objects of the caller's frame
    // stay alive, as the runtime leaves the stack in place.
    static WindowFrontEnd* window = nullptr;
    static Engine* running = nullptr;
    window = this;
    running = &engine;
    lastFrame_ = SDL_GetPerformanceCounter();
    emscripten_set_main_loop(
        [] {
            if (window->quit_ || window->input_.QuitAsked()) {
                emscripten_cancel_main_loop();
                return;
            }
            window->Frame(*running);
        },
        0, true);
}

#else

void WindowFrontEnd::Run(Engine& engine) {
    lastFrame_ = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_ && !input_.QuitAsked()) {
        const Uint64 begin = SDL_GetPerformanceCounter();
        Frame(engine);
        // Without vsync (software renderer) keep to about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) / freq;
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
}

#endif

}  // namespace rh
