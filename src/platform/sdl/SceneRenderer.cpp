#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTree.h"

namespace rh {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Rect ToPixels(const Rect& r, float scale) { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::string& spritesDirectory, std::string regularFont,
                             std::string boldFont)
    : renderer_(renderer),
      sprites_(renderer, spritesDirectory),
      fonts_(std::move(regularFont), std::move(boldFont)),
      labels_(renderer, fonts_, sprites_) {}

void SceneRenderer::Draw(Engine& engine) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderClear(renderer_);
    DrawWorld(engine, w, h);
    cubes_.Draw(engine, w, h);
    DrawUi(engine, w, h);
    sprites_.EndFrame();
    labels_.EndFrame();
    ++frames_;
}

namespace {

// A label outside every canvas is a world label (numbers on the sheet): its font size is in
// canvas units, 100 to a world unit, in a block of kBlock world units centred on it.
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
constexpr Vec2 kBlock{2.0f, 1.0f};
// A world label with no sprite around it draws over every sprite.
constexpr int kTopLayer = std::numeric_limits<int>::max();

/// The layer a world label is drawn in: the highest sorting order among the sprites placed
/// with it (its parent's subtree, else the nearest ancestor's that has sprites). It draws
/// right after that layer's sprites, so it sits on its own box and moves with it when the
/// box's sprites change layer, under any box drawn above.
int LabelLayer(const Label& label) {
    for (const SceneObject* o = label.Object().Parent(); o; o = o->Parent()) {
        bool any = false;
        int layer = std::numeric_limits<int>::min();
        for (const SpriteRenderer* s : o->GetComponentsInChildren<SpriteRenderer>())
            if (s->IsActiveAndEnabled()) {
                any = true;
                layer = std::max(layer, s->sortingOrder);
            }
        if (any) return layer;
    }
    return kTopLayer;
}

}  // namespace

void SceneRenderer::DrawWorld(Engine& engine, int w, int h) {
    auto sprites = engine.FindObjectsOfType<SpriteRenderer>();
    auto labels = engine.FindObjectsOfType<Label>();
    for (Camera* camera : Camera::AllCameras(engine)) {
        camera->screenSize = {static_cast<float>(w), static_cast<float>(h)};
        const float upp = camera->UnitsPerPixel();
        if (upp <= 0.0f) continue;
        // Sprites by sorting order, then hierarchy order; each world label right after the
        // sprites of its layer.
        struct Item {
            int layer;
            bool label;
            std::size_t seq;
            const Component* component;
        };
        std::vector<Item> items;
        for (SpriteRenderer* s : sprites)
            if (s->IsActiveAndEnabled() && camera->Sees(s->Object()))
                items.push_back({s->sortingOrder, false, items.size(), s});
        for (Label* l : labels)
            if (l->IsActiveAndEnabled() && !l->Text().empty() && camera->Sees(l->Object()) &&
                !l->GetComponentInParent<Canvas>())
                items.push_back({LabelLayer(*l), true, items.size(), l});
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return !a.label && b.label;
        });
        for (const Item& item : items) {
            if (item.label)
                DrawWorldLabel(static_cast<const Label&>(*item.component), *camera, upp);
            else
                DrawSprite(static_cast<const SpriteRenderer&>(*item.component), *camera, upp);
        }
    }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& s, const Camera& camera, float upp) {
    const SceneObject& o = s.Object();
    const Vec2 centre = camera.WorldToScreen(o.WorldPosition());
    const Vec3 scale = o.WorldScale();
    const float pw = std::abs(s.size.x * scale.x) / upp;
    const float ph = std::abs(s.size.y * scale.y) / upp;
    if (pw < 0.5f || ph < 0.5f) return;
    const Rect px{centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
    const float angle = -o.WorldRotation().ZDegrees();
    const Color c = s.color;
    if (c.a <= 0.0f) return;
    if (s.sprite.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        const SDL_FRect r{px.x, px.y, px.w, px.h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_Texture* t = sprites_.Get(s.sprite, static_cast<int>(std::ceil(pw)), static_cast<int>(std::ceil(ph)));
    if (!t) {
        DrawPlaceholder(px, c.a);
        return;
    }
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
    const SDL_FRect dst{px.x, px.y, px.w, px.h};
    const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                                (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, flip);
}

void SceneRenderer::DrawWorldLabel(const Label& label, const Camera& camera, float upp) {
    const SceneObject& o = label.Object();
    const Vec3 scale = o.WorldScale();
    const Vec2 centre = camera.WorldToScreen(o.WorldPosition());
    const float pw = kBlock.x * std::abs(scale.x) / upp, ph = kBlock.y * std::abs(scale.y) / upp;
    const Rect px{centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
    labels_.Draw(label, px, std::abs(scale.y) / (upp * kCanvasUnitsPerWorldUnit), label.color);
}

void SceneRenderer::DrawUi(Engine& engine, int w, int h) {
    for (Canvas* canvas : Canvas::AllCanvases(engine)) {
        canvas->screenSize = {static_cast<float>(w), static_cast<float>(h)};
        const float scale = canvas->Scale();
        UiTree::Walk(*canvas, [&](const UiNode& node) {
            if (node.alpha <= 0.0f) return;
            const Rect px = ToPixels(node.frame.rect, scale);
            for (const auto& component : node.object->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const Image*>(component.get())) {
                    DrawImage(*image, px, UiTree::DrawColor(*image, node.alpha));
                } else if (auto* label = dynamic_cast<const Label*>(component.get())) {
                    labels_.Draw(*label, px, scale * node.frame.scale.y, UiTree::DrawColor(*label, node.alpha));
                }
            }
        });
    }
}

void SceneRenderer::DrawImage(const Image& image, const Rect& px, const Color& c) {
    if (c.a <= 0.0f || px.w < 0.5f || px.h < 0.5f) return;
    if (image.sprite.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        const SDL_FRect r{px.x, px.y, px.w, px.h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    Rect dst = px;
    SDL_Rect src{0, 0, 0, 0};
    bool crop = false;
    Vec2 natural;
    if (image.fit != Image::Fit::Stretch && sprites_.NaturalSize(image.sprite, &natural) && natural.x > 0 &&
        natural.y > 0) {
        const float sx = px.w / natural.x, sy = px.h / natural.y;
        const float s = image.fit == Image::Fit::Contain ? std::min(sx, sy) : std::max(sx, sy);
        dst = {px.x + (px.w - natural.x * s) * 0.5f, px.y + (px.h - natural.y * s) * 0.5f, natural.x * s,
               natural.y * s};
        crop = image.fit == Image::Fit::Cover;
    }
    SDL_Texture* t = sprites_.Get(image.sprite, static_cast<int>(std::ceil(dst.w)), static_cast<int>(std::ceil(dst.h)));
    if (!t) {
        DrawPlaceholder(crop ? px : dst, c.a);
        return;
    }
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
    if (crop) {
        // Show the part of the covering picture that falls inside the rectangle.
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        const float kx = static_cast<float>(tw) / dst.w, ky = static_cast<float>(th) / dst.h;
        src = {static_cast<int>((px.x - dst.x) * kx), static_cast<int>((px.y - dst.y) * ky),
               static_cast<int>(px.w * kx), static_cast<int>(px.h * ky)};
        const SDL_FRect r{px.x, px.y, px.w, px.h};
        SDL_RenderCopyF(renderer_, t, &src, &r);
        return;
    }
    const SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
    // A picture turned about the view axis (a spinning glow) turns about its centre; the
    // canvas is y down like the screen, so the angle is the world's, negated, as for sprites.
    const float angle = -image.Object().WorldRotation().ZDegrees();
    if (angle != 0.0f)
        SDL_RenderCopyExF(renderer_, t, nullptr, &r, angle, nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopyF(renderer_, t, nullptr, &r);
}

void SceneRenderer::DrawPlaceholder(const Rect& px, float alpha) {
    // A missing sprite shows as a crossed magenta box: visible, and plainly not art.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 200, Byte(alpha * 0.6f));
    const SDL_FRect r{px.x, px.y, px.w, px.h};
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawColor(renderer_, 40, 0, 30, Byte(alpha));
    SDL_RenderDrawRectF(renderer_, &r);
    SDL_RenderDrawLineF(renderer_, px.x, px.y, px.x + px.w, px.y + px.h);
    SDL_RenderDrawLineF(renderer_, px.x + px.w, px.y, px.x, px.y + px.h);
}

}  // namespace rh
