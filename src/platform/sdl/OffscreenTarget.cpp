/*
 * Creates a memory surface with a software renderer drawing into it, then saves that surface as a
 * PNG. Screenshot needs a SceneRenderer built on this target's renderer, because the file is
 * written from the target's own surface.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include "platform/scene/Engine.h"
#include "platform/sdl/SceneRenderer.h"

namespace rh {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int w, int h, std::string* error) {
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        if (error) *error = "frame size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    // Covers both failures, as the renderer stays null without a surface; the destructor frees
    // whatever was made.
    if (!t->renderer_) {
        if (error) *error = std::string("cannot make an off-screen frame: ") + SDL_GetError();
        return nullptr;
    }
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool OffscreenTarget::Screenshot(Engine& engine, SceneRenderer& renderer, OffscreenTarget& target, int frames,
                                 const std::string& path, std::string* error) {
    // Zero or negative counts still draw one frame.
    for (int i = 0; i < std::max(1, frames); ++i) {
        engine.Tick(1.0f / 60.0f);
        renderer.Draw(engine);
    }
    // SDL may queue draw commands, so they must be carried out before the pixels are read.
    SDL_RenderFlush(target.Renderer());
    return target.SavePng(path, error);
}

}  // namespace rh
