#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/sdl/CubeRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelRenderer.h"
#include "platform/sdl/SvgSprites.h"

namespace rh {

class Engine;
class Camera;
class Image;
class Label;
class SpriteRenderer;

/// Draws the scene with an SDL renderer: first the world (every active sprite renderer seen
/// by each camera, cameras by depth, sprites by sorting order, then hierarchy order, each world
/// label right after the sprites of its own layer), then the
/// dice table and its dice (CubeRenderer), then every canvas by sorting order, each in hierarchy order (parents under children).
///
/// The frame loop calls Draw after Engine::Tick and presents the result (a window) or reads
/// it back (a screenshot). It is not an engine system on purpose: its textures belong to an
/// SDL renderer that the front end owns, and must go before it.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const std::string& spritesDirectory, std::string regularFont = {},
                  std::string boldFont = {});

    /// Clears with `clearColor` and draws the scene at the renderer's output size.
    void Draw(Engine& engine);

    Color clearColor{0.16f, 0.13f, 0.12f, 1.0f};
    SvgSprites& Sprites() { return sprites_; }
    FontLibrary& Fonts() { return fonts_; }
    LabelRenderer& Labels() { return labels_; }
    std::uint64_t FramesDrawn() const { return frames_; }

private:
    /// Sprites and labels outside every canvas, per camera; a world label draws in the layer
    /// of the sprites placed with it (see LabelLayer in the source).
    void DrawWorld(Engine& engine, int w, int h);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, float upp);
    void DrawWorldLabel(const Label& label, const Camera& camera, float upp);
    void DrawUi(Engine& engine, int w, int h);
    void DrawImage(const Image& image, const Rect& px, const Color& color);
    void DrawPlaceholder(const Rect& px, float alpha);

    SDL_Renderer* renderer_;
    SvgSprites sprites_;
    FontLibrary fonts_;
    LabelRenderer labels_;
    CubeRenderer cubes_{renderer_, sprites_};
    std::uint64_t frames_ = 0;
};

}  // namespace rh
