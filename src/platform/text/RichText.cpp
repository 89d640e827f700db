/*
 * Turns label markup into a flat list of styled runs in one left-to-right scan. Run gathers plain
 * characters in pending_ and hands a closed '<...>' body to Tag, which either changes the open-tag
 * state (a bold count and stacks of sizes and colours), adds a sprite, or refuses the body, in
 * which case the '<' is plain text. Current reads that state as a style and Flush stamps it on the
 * pending text. So Flush has to run before the state changes, or text already read would take the
 * style of the tag after it.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/text/FloatChars.h"

namespace rh {

namespace {

// The cast matters: std::isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<float> ParsePercent(std::string_view v) {
    v = Trim(v);
    if (v.empty() || v.back() != '%') return std::nullopt;
    v.remove_suffix(1);
    float value = 0.0f;
    // The number must fill everything before the '%': "150%" gives 1.5, while "15x%" leaves a
    // character over and is refused.
    const auto [end, ec] = FloatFromChars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
    // A percentage outside this range is a typo, not a design: keep it as text.
    if (!(value > 0.0f && value <= 1000.0f)) return std::nullopt;
    return value / 100.0f;
}

std::string Unquote(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

class Parser {
public:
    std::vector<TextRun> Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const char c = markup[i];
            if (c == '\n') {
                Flush();
                runs_.push_back({TextRun::Kind::LineBreak, {}, Current()});
                ++i;
                continue;
            }
            if (c == '<') {
                const std::size_t close = markup.find('>', i + 1);
                // A nested '<' before the '>' means this one is a literal.
                const std::size_t nextOpen = markup.find('<', i + 1);
                // In "a<b<b>c" the first '<' meets another '<' before the '>', so it becomes text,
                // and the scan goes on to find the real "<b>" after it.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Tag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending_ += c;
            ++i;
        }
        Flush();
        // runs_ is a member, so without the move it would be copied. The parser is spent
        // afterwards; Parse makes a new one per call.
        return std::move(runs_);
    }

private:
    TextStyle Current() const {
        TextStyle s;
        s.bold = bold_ > 0;
        if (!sizes_.empty()) s.sizeScale = sizes_.back();
        if (!colors_.empty()) s.color = colors_.back();
        return s;
    }

    void Flush() {
        if (pending_.empty()) return;
        const TextStyle style = Current();
        // Joins equal neighbours: "a<b></b>b" comes out as one run "ab". A sprite or line break in
        // between keeps the texts apart.
        if (!runs_.empty() && runs_.back().kind == TextRun::Kind::Text && runs_.back().style == style)
            runs_.back().text += pending_;
        else
            runs_.push_back({TextRun::Kind::Text, pending_, style});
        pending_.clear();
    }

    /// Applies one tag's body (the text between '<' and '>'); false when it is not a tag we know.
    bool Tag(std::string_view body) {
        if (body.empty()) return false;
        if (body.front() == '/') {
            const std::string name = Lower(Trim(body.substr(1)));
            // The guards in these three keep the count from going negative, which would rob a
            // later "<b>" of its effect, and keep pop_back off an empty vector, which is
            // undefined.
            if (name == "b") return Pop([&] { if (bold_ > 0) --bold_; });
            if (name == "size") return Pop([&] { if (!sizes_.empty()) sizes_.pop_back(); });
            if (name == "color") return Pop([&] { if (!colors_.empty()) colors_.pop_back(); });
            return false;
        }
        const std::string lower = Lower(Trim(body));
        if (lower == "b") {
            Flush();
            ++bold_;
            return true;
        }
        if (body.front() == '#') {
            return PushColor(Trim(body));
        }
        const std::size_t eq = lower.find('=');
        if (eq == std::string::npos) return false;
        const std::string key(Trim(std::string_view(lower).substr(0, eq)));
        // eq was found in the lowered copy but fits the original too, since lowering keeps each
        // byte's position. The value is cut from the original, so a sprite name keeps its case.
        const std::string_view value = Trim(Trim(body).substr(eq + 1));
        // The temporary string from Unquote lives to the end of this statement, so the view stays
        // valid throughout PushColor.
        if (key == "color") return PushColor(Trim(std::string_view(Unquote(value))));
        if (key == "size") {
            const auto scale = ParsePercent(value);
            if (!scale) return false;
            Flush();
            // Nested sizes multiply; the product keeps to a bound, so deep nesting can neither
            // ask the renderer for a font of astronomic size nor underflow to nothing.
            const float outer = sizes_.empty() ? 1.0f : sizes_.back();
            // "50%" inside "50%" gives 0.25; "1000%" inside "500%" would give 50 and is held at
            // 10.
            sizes_.push_back(std::clamp(outer * *scale, RichText::kMinSizeScale, RichText::kMaxSizeScale));
            return true;
        }
        if (key == "sprite name" || key == "sprite") {
            const std::string name = Unquote(value);
            if (!RichText::IsInlineSprite(name)) return false;
            Flush();
            runs_.push_back({TextRun::Kind::Sprite, name, Current()});
            return true;
        }
        return false;
    }

    bool PushColor(std::string_view hex) {
        if (hex.empty() || hex.front() != '#') return false;
        const auto color = Color::FromHex(hex);
        if (!color) return false;
        Flush();
        colors_.push_back(*color);
        return true;
    }

    template <class F> bool Pop(F f) {
        Flush();
        f();
        return true;
    }

    std::vector<TextRun> runs_;
    std::string pending_;
    // A count rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold_ = 0;
    /// The size scale in effect at each open size tag (the product of the open tags).
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser{}.Run(markup); }

std::string RichText::Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        switch (r.kind) {
            case TextRun::Kind::Text: out += r.text; break;
            case TextRun::Kind::Sprite: out += ":" + r.text + ":"; break;
            case TextRun::Kind::LineBreak: out += "\n"; break;
        }
    }
    return out;
}

const std::vector<std::string>& RichText::SpriteNames() {
    static const std::vector<std::string> names = {"apple", "stone", "wood", "gold",
                                                   "empty", "action", "vp",    "star"};
    return names;
}

// The match is case-sensitive: "Apple" is no sprite, so its tag stays text.
bool RichText::IsInlineSprite(std::string_view name) {
    const auto& names = SpriteNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace rh
