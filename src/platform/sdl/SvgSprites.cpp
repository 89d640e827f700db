/*
 * Turns SVG files into textures through two caches: parsed documents by name, and textures by name
 * and rounded size. A request looks for a texture first, then for the document, and rasterises
 * only when the texture is absent. Names that fail to load or render are remembered, so they are
 * not tried again. Two sets of helper functions with the same names, one for librsvg and one for
 * SDL_image, let the class code stay identical on both builds.
 */
#include "platform/sdl/SvgSprites.h"

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>

#include <pugixml.hpp>
#else
#include <librsvg/rsvg.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace rh {

namespace {

// Rounds a pixel size up to a multiple of its step. 100 has step 12 and becomes 108; 50 has step 8
// and becomes 56. Requests above 4096 are clamped, so the caller stretches the texture for
// anything larger.
int Bucket(int v) {
    v = std::clamp(v, 1, 4096);
    const int step = std::max(8, v / 8);
    return (v + step - 1) / step * step;
}

#ifndef __EMSCRIPTEN__

/// Cairo gives premultiplied alpha; SDL blends straight alpha.
void Unpremultiply(std::uint8_t* pixels, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Opaque pixels are the same in both forms, and fully transparent ones have no colour
            // to recover.
            if (a == 0 || a == 255) continue;
            // Divides by alpha with rounding: a stored 64 at alpha 128 becomes (16320 + 64) / 128
            // = 128. The cap keeps a channel from spilling into its neighbour.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
}

// The caller owns the returned handle and must pass it to Release.
RsvgHandle* Open(const std::string& file, std::string* error) {
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!handle) {
        if (error) *error = err ? err->message : "unreadable";
        if (err) g_error_free(err);
        return nullptr;
    }
    return handle;
}

// Falls back from the document's stated size to the measured geometry, then to 128 x 128, so
// Render never divides by zero.
Vec2 SizeOf(RsvgHandle* handle) {
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
            w = logical.width;
            h = logical.height;
        }
    }
    if (w <= 0 || h <= 0) w = h = 128;
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Surface* Render(RsvgHandle* handle, int w, int h, std::string* error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(h));
    // Cairo draws straight into the SDL surface's memory, which works because both formats hold
    // ARGB in native 32-bit words. The SDL surface must therefore outlive the cairo one.
    cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                              CAIRO_FORMAT_ARGB32, w, h, surface->pitch);
    cairo_t* cr = cairo_create(cs);
    RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    GError* err = nullptr;
    // The sprite fills the requested box; callers that want the aspect kept ask for it.
    const Vec2 natural = SizeOf(handle);
    // The axes scale separately: a 100 x 50 drawing in a 108 x 56 box gets factors 1.08 and 1.12.
    // The viewport stays in natural units because the scale already applies to it.
    cairo_scale(cr, w / natural.x, h / natural.y);
    viewport.width = natural.x;
    viewport.height = natural.y;
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before Unpremultiply reads them.
    cairo_surface_flush(cs);
    cairo_surface_destroy(cs);
    if (!ok) {
        if (error) *error = err ? err->message : "cannot render";
        if (err) g_error_free(err);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Unpremultiply(static_cast<std::uint8_t*>(surface->pixels), w, h, surface->pitch);
    return surface;
}

void Release(RsvgHandle* handle) { g_object_unref(handle); }

#else

}  // namespace

// Sits outside the unnamed namespace because the header forward-declares this type for SvgHandle.
struct SvgText {
    std::string text;
    Vec2 size;
};

namespace {

SvgText* Open(const std::string& file, std::string* error) {
    std::size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto svg = std::make_unique<SvgText>();
    svg->text.assign(static_cast<const char*>(data), size);
    SDL_free(data);
    // The size is the root's width and height (as every sprite states them); rasterising at
    // the natural size is the fallback, and proves the file is drawable at all.
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(svg->text.data(), svg->text.size(), pugi::parse_minimal);
    const pugi::xml_node root = doc.child("svg");
    if (parsed && root) {
        svg->size = {root.attribute("width").as_float(0.0f), root.attribute("height").as_float(0.0f)};
    }
    // Written as a negation so that a NaN size also takes the fallback.
    if (!(svg->size.x > 0 && svg->size.y > 0)) {
        // The stream reads the text in place, so the string must stay untouched until the stream
        // is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(svg->text.data(), static_cast<int>(svg->text.size()));
        SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!natural) {
            if (error) *error = std::string("not a drawable SVG: ") + IMG_GetError();
            return nullptr;
        }
        svg->size = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
        SDL_FreeSurface(natural);
    }
    if (svg->size.x <= 0 || svg->size.y <= 0) svg->size = {128, 128};
    return svg.release();
}

Vec2 SizeOf(SvgText* handle) { return handle->size; }

SDL_Surface* Render(SvgText* handle, int w, int h, std::string* error) {
    // The text is parsed again on each call, as the handle keeps no parsed document.
    SDL_RWops* rw = SDL_RWFromConstMem(handle->text.data(), static_cast<int>(handle->text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) {
        if (error) *error = std::string("cannot render: ") + IMG_GetError();
        return nullptr;
    }
    // nanosvg gives straight alpha, as SDL blends; only the byte order is converted.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface && error) *error = SDL_GetError();
    return surface;
}

void Release(SvgText* handle) { delete handle; }

#endif

}  // namespace

SvgSprites::SvgSprites(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

// Must run while the renderer still exists, since destroying a renderer also frees its textures.
SvgSprites::~SvgSprites() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, h] : handles_) Release(h.handle);
}

// Uses neither cache: the file is opened, drawn at exactly the requested size (at least 1 x 1) and
// released again.
SDL_Surface* SvgSprites::Rasterise(const std::string& file, int w, int h, std::string* error) {
    std::string why;
    SvgHandle* handle = Open(file, &why);
    if (!handle) {
        if (error) *error = file + ": " + why;
        return nullptr;
    }
    SDL_Surface* s = Render(handle, std::max(1, w), std::max(1, h), &why);
    Release(handle);
    if (!s && error) *error = file + ": " + why;
    return s;
}

// The returned pointer stays valid as other sprites load, because map nodes do not move; it ends
// when Get erases the entry after a failed render.
SvgSprites::Handle* SvgSprites::Load(const std::string& name) {
    if (auto it = handles_.find(name); it != handles_.end()) return &it->second;
    if (broken_.count(name)) return nullptr;
    // Sprite names come from content: keep them to plain file names inside the folder.
    const bool plain = !name.empty() && name.find('/') == std::string::npos &&
                       name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
    const std::string file = directory_ + "/" + name + ".svg";
    std::string why = "not a plain sprite name";
    SvgHandle* handle = plain ? Open(file, &why) : nullptr;
    if (!handle) {
        Log::Warning("sprite '" + name + "': cannot load " + file + ": " + why);
        broken_.insert(name);
        return nullptr;
    }
    auto [it, inserted] = handles_.emplace(name, Handle{handle, SizeOf(handle)});
    return &it->second;
}

bool SvgSprites::NaturalSize(const std::string& name, Vec2* size) {
    Handle* h = Load(name);
    if (!h) return false;
    if (size) *size = h->size;
    return true;
}

SDL_Texture* SvgSprites::Get(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    const int bw = Bucket(w), bh = Bucket(h);
    // A 100 x 50 request for "dice" gives the key "dice@108x56", so nearby sizes share one
    // texture.
    std::string key = name;
    key += '@';
    key += std::to_string(bw);
    key += 'x';
    key += std::to_string(bh);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Handle* handle = Load(name);
    if (!handle) return nullptr;
    std::string why;
    SDL_Surface* surface = Render(handle->handle, bw, bh, &why);
    if (!surface) {
        Log::Warning("sprite '" + name + "': cannot render " + directory_ + "/" + name + ".svg: " + why);
        // Handle has no destructor, so the document is released by hand before its entry is
        // erased. Textures already made at other sizes stay usable, as they are looked up before
        // the broken set.
        Release(handle->handle);
        handles_.erase(name);
        broken_.insert(name);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    // Unlike a failed render, this does not mark the sprite broken, so the next call tries again.
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Stamped with the current frame, so a new texture starts at age zero.
    textures_[key] = {texture, frame_};
    return texture;
}

void SvgSprites::EndFrame(int maxAge) {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With maxAge 240, a texture last used in frame 10 survives until the counter reaches 251.
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(maxAge)) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rh
