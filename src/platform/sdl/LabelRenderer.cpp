/*
 * Turns a label into positioned pieces and draws them, caching both the layouts and the white text
 * textures under string keys. Draw finds or builds a layout through LayOut, reports it if asked,
 * then gets each text piece's texture from TextTexture and tints it. Each use stamps a cache entry
 * with the current frame number, and EndFrame, to be called once after a frame's drawing, advances
 * that number and drops entries left unused too long.
 */
#include "platform/sdl/LabelRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SvgSprites.h"
#include "platform/ui/Label.h"

namespace rh {

namespace {

// Clamping comes first so that an out-of-range channel saturates instead of wrapping in the cast;
// 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

/// Splits text into words and blank stretches, so lines break only at blanks.
std::vector<std::string> Tokens(const std::string& text) {
    // "a  b" gives "a", "  " and "b". No token is empty and tabs become spaces, so a caller can
    // tell a blank token by its first character alone.
    std::vector<std::string> out;
    std::string cur;
    bool blank = false;
    for (char c : text) {
        const bool b = c == ' ' || c == '\t';
        if (!cur.empty() && b != blank) {
            out.push_back(std::move(cur));
            // A moved-from string holds an unspecified value, so it is emptied before it is filled
            // again.
            cur.clear();
        }
        blank = b;
        cur += c == '\t' ? ' ' : c;
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

}  // namespace

LabelRenderer::LabelRenderer(SDL_Renderer* renderer, FontLibrary& fonts, SvgSprites& sprites)
    : renderer_(renderer), fonts_(fonts), sprites_(sprites) {}

LabelRenderer::~LabelRenderer() {
    // SDL destroys a renderer's textures along with it, so this object must go before its renderer
    // does.
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

// Works in two passes: the first splits the runs into lines using running widths, the second
// measures the merged pieces again, aligns them and stacks the lines. hAlign is 0 for left, 1 for
// centre and 2 for right.
LabelRenderer::Layout LabelRenderer::LayOut(const std::vector<TextRun>& runs, int basePixels, bool bold,
                                            float maxWidth, bool wrap, float lineSpacing, int hAlign) {
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    std::vector<Line> lines(1);
    auto newLine = [&] { lines.emplace_back(); };
    // Sets *px even when no font comes back, so the fallback sizes below can use it. Sizes stop at
    // 4: a base of 6 at scale 0.5 rounds to 3 and becomes 4.
    auto fontFor = [&](const TextStyle& style, int* px) {
        *px = std::max(4, static_cast<int>(std::lround(static_cast<float>(basePixels) * style.sizeScale)));
        return fonts_.Get(bold || style.bold, *px);
    };
    // Appends to the last line, raising its width and ascent; the caller raises the height itself.
    // Widths summed here are provisional, as the second pass replaces them.
    auto place = [&](Piece piece, float ascent) {
        Line& line = lines.back();
        line.width += piece.w;
        line.ascent = std::max(line.ascent, ascent);
        // Merge with the previous piece of the same style: fewer textures, proper kerning.
        if (!piece.sprite && !line.pieces.empty() && !line.pieces.back().sprite &&
            line.pieces.back().style == piece.style && line.pieces.back().pixelSize == piece.pixelSize) {
            line.pieces.back().text += piece.text;
            line.pieces.back().w += piece.w;
        } else {
            line.pieces.push_back(std::move(piece));
        }
    };
    int basePx = 0;
    TTF_Font* baseFont = fontFor(TextStyle{}, &basePx);
    // Height for a line that never gets its own: the only line when there are no runs, or the one
    // after a final line break.
    const float baseSkip = baseFont ? static_cast<float>(TTF_FontLineSkip(baseFont)) : static_cast<float>(basePx) * 1.17f;

    // Lines break only at blanks: a word glued to a sprite ("<sprite>12", "<sprite>.") stays
    // with it, and overflows rather than split.
    bool afterBlank = true;
    for (const TextRun& run : runs) {
        int px = 0;
        TTF_Font* font = fontFor(run.style, &px);
        const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(px) * 1.17f;
        if (run.kind == TextRun::Kind::LineBreak) {
            // An empty line takes the height of the break's own style, so two breaks in a row
            // leave a visible gap.
            if (lines.back().height == 0) lines.back().height = skip;
            newLine();
            afterBlank = true;
            continue;
        }
        if (run.kind == TextRun::Kind::Sprite) {
            const float side = font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(px) * 1.17f;
            // The check for existing pieces keeps a sprite wider than the whole line from leaving
            // an empty line above it.
            if (wrap && afterBlank && !lines.back().pieces.empty() && lines.back().width + side > maxWidth) newLine();
            afterBlank = false;
            Piece p;
            p.sprite = true;
            p.text = run.text;
            p.style = run.style;
            p.pixelSize = px;
            p.w = side;
            p.h = side;
            lines.back().height = std::max(lines.back().height, skip);
            place(std::move(p), font ? static_cast<float>(TTF_FontAscent(font)) : side * 0.8f);
            continue;
        }
        // Without a font text is skipped, whereas sprites above still get a place from the
        // fallback sizes.
        if (!font) continue;
        for (std::string& token : Tokens(run.text)) {
            const bool blank = token.front() == ' ';
            // The first line keeps its leading blanks; later lines lose theirs, including lines
            // begun by an explicit break.
            if (blank && lines.back().pieces.empty() && lines.size() > 1) {
                afterBlank = true;  // no blank at a wrapped line's start
                continue;
            }
            int tw = 0, th = 0;
            TTF_SizeUTF8(font, token.c_str(), &tw, &th);
            // Read before the flag is updated, because it tells what came before this token. Two
            // runs such as "foo" and "bar" with no blank between them therefore stay together even
            // when their styles differ.
            const bool mayBreak = afterBlank;
            afterBlank = blank;
            // The width the line would be drawn at with this word: a word joining the text
            // before it in the same style is measured with it (kerning and rounding included).
            float widthWith = lines.back().width + static_cast<float>(tw);
            if (!lines.back().pieces.empty()) {
                const Piece& last = lines.back().pieces.back();
                if (!last.sprite && last.style == run.style && last.pixelSize == px) {
                    int jw = 0, jh = 0;
                    TTF_SizeUTF8(font, (last.text + token).c_str(), &jw, &jh);
                    // Swaps the last piece's width for the joined one: a line of 100 whose last
                    // piece is 40 and measures 66 with the word becomes 126.
                    widthWith = lines.back().width - last.w + static_cast<float>(jw);
                }
            }
            // With maxWidth 100, "hello" at 60 followed by a blank and "world" comes to more than
            // 100, so "world" opens a new line. A word too long for an empty line stays there and
            // overflows.
            if (wrap && !blank && mayBreak && !lines.back().pieces.empty() && widthWith > maxWidth) {
                // Drop the blank the line would have ended with.
                Line& full = lines.back();
                if (!full.pieces.empty() && !full.pieces.back().sprite) {
                    // Only the text is trimmed; the stored widths are stale until the second pass,
                    // which matters for right and centre alignment.
                    Piece& last = full.pieces.back();
                    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
                }
                // Growing the vector may move its lines, so the references taken above must not be
                // used after this.
                newLine();
            }
            Piece p;
            p.text = std::move(token);
            p.style = run.style;
            p.pixelSize = px;
            p.w = static_cast<float>(tw);
            p.h = static_cast<float>(TTF_FontHeight(font));
            lines.back().height = std::max(lines.back().height, skip);
            place(std::move(p), static_cast<float>(TTF_FontAscent(font)));
        }
    }

    Layout out;
    float y = 0;
    for (Line& line : lines) {
        if (line.height == 0) line.height = baseSkip;
        // Re-measure merged pieces: the width of a joined string is what is drawn.
        float x = 0;
        for (Piece& p : line.pieces) {
            p.x = x;
            if (!p.sprite) {
                TTF_Font* font = fonts_.Get(bold || p.style.bold, p.pixelSize);
                int tw = 0, th = 0;
                if (font) TTF_SizeUTF8(font, p.text.c_str(), &tw, &th);
                p.w = static_cast<float>(tw);
            }
            x += p.w;
        }
        line.width = x;
        // For a maxWidth of 200 and a line of 150 the shift is 25 centred or 50 to the right. A
        // line wider than maxWidth gets a negative shift and sticks out on the left.
        const float shift = hAlign == 1 ? (maxWidth - line.width) * 0.5f : hAlign == 2 ? maxWidth - line.width : 0.0f;
        for (Piece& p : line.pieces) {
            p.x += shift;
            if (p.sprite) {
                p.y = y + (line.height - p.h) * 0.5f;
            } else {
                TTF_Font* font = fonts_.Get(bold || p.style.bold, p.pixelSize);
                const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : line.ascent;
                // Puts all text of a line on one baseline: with a line ascent of 20, a piece whose
                // font has ascent 12 starts 8 pixels lower.
                p.y = y + (line.ascent - ascent);
            }
            out.pieces.push_back(std::move(p));
        }
        out.width = std::max(out.width, line.width);
        // Spacing scales the last line too, so two lines of 20 at 1.5 give a height of 60.
        y += line.height * lineSpacing;
    }
    out.height = y;
    return out;
}

// The font's address stands for face and size in the key, so it must keep meaning the same open
// font while entries live. The returned pointer survives later inserts, but not the entry's
// removal in EndFrame.
LabelRenderer::CachedText* LabelRenderer::TextTexture(TTF_Font* font, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
    key += '|';
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        CachedText entry;
        if (s) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
            entry.w = s->w;
            entry.h = s->h;
            SDL_FreeSurface(s);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed render is stored as well, with a null texture, so it is not tried again each
        // frame while the text stays in use.
        it = texts_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void LabelRenderer::Draw(const Label& label, const Rect& px, float pixelsPerUnit, const Color& color) {
    if (label.Text().empty() || color.a <= 0.0f || !fonts_.Ok()) return;
    const int basePx = std::max(4, static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)));
    const int hAlign = label.hAlign == Label::HAlign::Left ? 0 : label.hAlign == Label::HAlign::Center ? 1 : 2;
    std::string key = label.Text();
    // Holds what LayOut depends on; position and colour are left out so that moving or fading a
    // label reuses its layout. "Hi" at 24 pixels, 200 wide, wrapped, not bold, centred and with
    // spacing 1 gives "Hi|24|200|101|1.000000".
    key += '|' + std::to_string(basePx) + '|' + std::to_string(std::lround(px.w)) + '|' +
           std::to_string(label.wrap) + std::to_string(label.bold) + std::to_string(hAlign) + '|' +
           std::to_string(label.lineSpacing);
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(key, CachedLayout{LayOut(label.Runs(), basePx, label.bold, px.w, label.wrap,
                                                       label.lineSpacing, hAlign)}).first;
    it->second.lastUsed = frame_;
    const Layout& layout = it->second.layout;
    // Text taller than the box is not clipped: it spills downwards, both ways or upwards,
    // depending on the alignment.
    const float top = label.vAlign == Label::VAlign::Top      ? px.y
                      : label.vAlign == Label::VAlign::Middle ? px.y + (px.h - layout.height) * 0.5f
                                                              : px.y + px.h - layout.height;
    if (onDrawn) {
        Drawn drawn;
        drawn.label = &label;
        drawn.box = px;
        drawn.color = color;
        float x0 = px.x, x1 = px.x;
        // Pieces are copied because the cached layout must stay relative to the block for later
        // frames.
        for (Piece p : layout.pieces) {
            p.x += px.x;
            p.y += top;
            // The first piece replaces the starting edges; otherwise the box's left edge would
            // count as part of centred or right-aligned text.
            if (drawn.pieces.empty()) x0 = x1 = p.x;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x + p.w);
            drawn.pieces.push_back(std::move(p));
        }
        drawn.block = {x0, top, x1 - x0, layout.height};
        onDrawn(drawn);
    }
    if (!drawText) return;
    for (const Piece& p : layout.pieces) {
        if (p.sprite) {
            const int side = std::max(1, static_cast<int>(std::lround(p.h)));
            SDL_Texture* t = sprites_.Get(p.text, side, side);
            if (!t) continue;
            // Colour mod stays on a texture until set again, and SceneRenderer tints textures from
            // the same SvgSprites, so it is reset to white here.
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, Byte(color.a));
            const SDL_FRect dst{px.x + p.x, top + p.y, p.w, p.h};
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
            continue;
        }
        TTF_Font* font = fonts_.Get(label.bold || p.style.bold, p.pixelSize);
        if (!font) continue;
        CachedText* t = TextTexture(font, p.text);
        if (!t) continue;
        Color c = p.style.color ? *p.style.color : color;
        // A run's own colour replaces the label's but still fades with it: 0.5 in a label at 0.5
        // draws at 0.25.
        if (p.style.color) c.a *= color.a;
        SDL_SetTextureColorMod(t->texture, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(t->texture, Byte(c.a));
        // Whole-pixel positions and the texture's own size keep the glyphs from being resampled
        // and blurred.
        const SDL_FRect dst{std::round(px.x + p.x), std::round(top + p.y), static_cast<float>(t->w),
                            static_cast<float>(t->h)};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
}

void LabelRenderer::EndFrame(int maxAge) {
    ++frame_;
    // The counter has already advanced, so an entry used in the frame just ended has age 1 and a
    // maxAge of 0 would empty both caches.
    const auto old = [&](std::uint64_t used) { return frame_ - used > static_cast<std::uint64_t>(maxAge); };
    std::erase_if(layouts_, [&](const auto& kv) { return old(kv.second.lastUsed); });
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (old(it->second.lastUsed)) {
            // The entry holds a bare pointer, so erasing it alone would leak the texture; layouts
            // own their memory and need no such step.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rh
