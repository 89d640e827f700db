#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/text/RichText.h"

namespace rh {

class FontLibrary;
class Label;
class SvgSprites;

/// Draws labels: lays the rich-text runs out in lines (wrapping at blanks to the width,
/// explicit line feeds), aligns them, and draws text pieces with SDL_ttf and inline sprites
/// as squares of the height of the text around them.
///
/// Text is rasterised once in white per (face, size, text) and tinted when drawn, so colour
/// and fade changes cost nothing; layouts and textures unused for a while are freed.
class LabelRenderer {
public:
    LabelRenderer(SDL_Renderer* renderer, FontLibrary& fonts, SvgSprites& sprites);
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    /// Draws a label in a pixel rectangle; `pixelsPerUnit` turns its font size into pixels;
    /// `color` is the label's colour with its opacity applied.
    void Draw(const Label& label, const Rect& pixels, float pixelsPerUnit, const Color& color);
    void EndFrame(int maxAge = 240);

    /// One laid-out piece, in pixels relative to the block's top-left corner.
    struct Piece {
        bool sprite = false;
        std::string text;  // or the sprite's name
        TextStyle style;
        int pixelSize = 0;
        float x = 0, y = 0, w = 0, h = 0;
    };
    struct Layout {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    /// What one label drew: its box and its laid-out pieces, in window pixels.
    struct Drawn {
        const Label* label = nullptr;
        Rect box;
        /// The laid-out text: from its leftmost to its rightmost piece, and as tall as its lines.
        Rect block;
        std::vector<Piece> pieces;  // positions in window pixels
        Color color;                // the label's colour with its opacity applied
    };
    /// Called for each label drawn (measuring text size, fit and contrast on real frames).
    std::function<void(const Drawn&)> onDrawn;
    /// False draws nothing for labels (still reporting them): the frame behind the text.
    bool drawText = true;

    /// Lays runs out (exposed for tests and measuring).
    Layout LayOut(const std::vector<TextRun>& runs, int basePixels, bool bold, float maxWidth, bool wrap,
                  float lineSpacing, int hAlign);

private:
    struct CachedLayout {
        Layout layout;
        std::uint64_t lastUsed = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    CachedText* TextTexture(TTF_Font* font, const std::string& text);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    SvgSprites& sprites_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace rh
