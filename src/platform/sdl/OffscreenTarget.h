#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace rh {

class Engine;
class SceneRenderer;

/// A frame buffer in memory with SDL's software renderer on it: no display, no GPU. Used for
/// screenshots, the renderer's golden-image tests and the frame benchmark.
class OffscreenTarget {
public:
    /// A w x h target, or nullptr with the reason in `error`.
    static std::unique_ptr<OffscreenTarget> Create(int w, int h, std::string* error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    /// The pixels, ARGB8888.
    SDL_Surface* Surface() const { return surface_; }
    bool SavePng(const std::string& path, std::string* error) const;

    /// Ticks the engine `frames` times (1/60 s each), drawing each frame, then writes a PNG.
    /// The renderer must draw into this target.
    static bool Screenshot(Engine& engine, SceneRenderer& renderer, OffscreenTarget& target, int frames,
                           const std::string& path, std::string* error);

private:
    OffscreenTarget() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rh
