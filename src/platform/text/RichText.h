#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace rh {

/// How a piece of text is drawn. `sizeScale` multiplies the label's font size (1 = as set);
/// `color` replaces the label's colour while set (the label's opacity still applies).
struct TextStyle {
    bool bold = false;
    float sizeScale = 1.0f;
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

/// One piece of a parsed label: a stretch of text in one style, an inline sprite, or a line
/// break. Sprites take the style too, so a sprite inside a size tag is drawn bigger.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    /// UTF-8 text for Text runs; the sprite's name for Sprite runs; empty for breaks.
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

/// The markup of every label, turned into runs.
///
/// Understood: "<b>" … "</b>"; "<size=N%>" … "</size>" (relative, nests by multiplying, the product kept to
/// kMinSizeScale..kMaxSizeScale);
/// "<color=#RRGGBB[AA]>" and the short form "<#RRGGBB[AA]>" … "</color>"; inline sprites
/// "<sprite name="apple">" (quotes optional) for the names in `SpriteNames()`; a line feed.
/// A closing tag may carry blanks before ">" ("</color >"). Closing tags pop their own kind
/// only, so "</b></color ></size >" closes in any order.
///
/// Tolerance: anything that is not a well-formed known tag (an unknown tag, a bad colour, a
/// sprite that is not in the sheet, a "<" without ">") is kept as literal text; a known
/// closing tag with nothing open is dropped. Parsing never fails.
class RichText {
public:
    /// Bounds of a run's size scale however size tags nest.
    static constexpr float kMinSizeScale = 0.1f;
    static constexpr float kMaxSizeScale = 10.0f;

    static std::vector<TextRun> Parse(std::string_view markup);
    /// The runs' text with sprites as ":name:" and breaks as "\n", for logs and tests.
    static std::string Describe(const std::vector<TextRun>& runs);
    /// The sprites a label may show inline.
    static const std::vector<std::string>& SpriteNames();
    static bool IsInlineSprite(std::string_view name);
};

}  // namespace rh
