#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/math/Vec2.h"

#ifdef __EMSCRIPTEN__
// The browser build rasterises with SDL_image (nanosvg): a handle holds the file's text.
namespace rh { struct SvgText; }
using SvgHandle = rh::SvgText;
#else
typedef struct _RsvgHandle RsvgHandle;
using SvgHandle = RsvgHandle;
#endif

namespace rh {

/// The SVG sprites of `content/sprites`, rasterised with librsvg at the size they are drawn
/// and kept as textures of one renderer.
///
/// Sizes are rounded up to a step (an eighth of the size, at least 8 pixels), so a sprite that
/// grows a little in a tween reuses its texture; textures not drawn for a while are freed.
/// A file that is missing or does not parse is reported once, naming the file, and drawn as a
/// placeholder by the caller (Get returns nullptr): never a crash.
class SvgSprites {
public:
    SvgSprites(SDL_Renderer* renderer, std::string directory);
    ~SvgSprites();
    SvgSprites(const SvgSprites&) = delete;
    SvgSprites& operator=(const SvgSprites&) = delete;

    /// A texture of the sprite at about w x h pixels, or nullptr when it cannot be drawn.
    SDL_Texture* Get(const std::string& name, int w, int h);
    /// The sprite's own size (its SVG width and height), or nothing for a bad sprite.
    bool NaturalSize(const std::string& name, Vec2* size);
    /// Frees textures unused for `maxAge` frames; call once a frame.
    void EndFrame(int maxAge = 240);
    const std::string& Directory() const { return directory_; }
    std::size_t TextureCount() const { return textures_.size(); }

    /// Rasterises an SVG file into a new straight-alpha ARGB surface; nullptr and a message
    /// naming the file on failure.
    static SDL_Surface* Rasterise(const std::string& file, int w, int h, std::string* error);

private:
    struct Handle {
        SvgHandle* handle = nullptr;
        Vec2 size;
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    Handle* Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::string directory_;
    std::map<std::string, Handle, std::less<>> handles_;
    std::set<std::string, std::less<>> broken_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace rh
