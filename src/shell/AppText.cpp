#include "shell/AppText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/SceneService.h"

namespace rh {

namespace {


constexpr std::array<const char*, 8> kSpriteNames = {"apple", "stone", "wood", "gold",
                                                     "empty", "action", "vp",   "star"};
constexpr const char* kHighlightEnd = "</color></size ></b>";

std::string SpriteTag(std::string_view name) { return "<sprite name=\"" + std::string(name) + "\">"; }

/// Every occurrence of `from` replaced; the replacement is not scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Gathers the result piece by piece, with start just past the last match. Replacing "--" in
    // "a--b": the match at 1 appends "a" and the replacement, start becomes 3, and the tail "b"
    // follows after the loop. An empty search text is not allowed, as start would never advance.
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    // start is still 0 only when nothing matched, so the text stays as it is.
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

/// Eight upper-case hexadecimal digits RRGGBBAA, each channel 0..1 scaled to 0..255.
std::string Hex8(const Color& c) {
    auto channel = [](float v) {
        // NaN counts as 0, and clamping keeps each channel within two digits, which the nine-byte
        // buffer relies on. A channel of 0.75 gives 191.25, rounded to 191 and written as BF.
        const float clamped = std::isnan(v) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, v));
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    return buffer;
}

}  // namespace

AppText* AppText::Instance(Engine& engine) { return SceneService<AppText>(engine); }

void AppText::SetRoundSource(std::function<std::optional<RoundInfo>()> source) { roundSource_ = std::move(source); }

LocalizationTable& AppText::Table(Engine& engine) {
    // Without a table handed over (tests of parts without the app) the engine makes an empty
    // one of its own, so two games never share one.
    return engine.Services().Owned<LocalizationTable>();
}

std::string AppText::Translate(Engine& engine, std::string_view term) { return Table(engine).Translate(term); }

std::string AppText::Parse(Engine& engine, std::string_view Text) {
    AppText* instance = Instance(engine);
    return instance ? instance->ParseRemembered(Text) : Parse(Text, kDefaultHighlight);
}

std::string AppText::ParseRemembered(std::string_view Text) {
    const Color& highlight = BuildingLevelRewardTextColor;
    if (!(highlight == memoColor_)) {
        memo_.clear();
        memoColor_ = highlight;
    }
    // Keyed by the text itself: a lookup compares whole strings, so equal texts share one entry.
    // Looked up by view, so a text already parsed costs no copy of its key.
    if (const auto found = memo_.find(Text); found != memo_.end()) return found->second;
    std::string parsed = Parse(Text, highlight);
    if (memo_.size() >= kMemoLimit) memo_.clear();
    memo_.emplace(std::string(Text), parsed);
    return parsed;
}

std::string AppText::Parse(std::string_view Text, const Color& highlight) {
    // Every markup begins with '<' or '{': a text with neither is its own result.
    if (Text.find_first_of("<{") == std::string_view::npos) return std::string(Text);
    const std::string l = "<b><size=115%><color=#" + Hex8(highlight) + ">";
    std::string text(Text);
    ReplaceAll(text, "<n>", "\n");
    ReplaceAll(text, "<h0>", header0S);
    ReplaceAll(text, "</h0>", header0E);
    ReplaceAll(text, "<h1>", header1S);
    ReplaceAll(text, "</h1>", header1E);
    ReplaceAll(text, "<l>", l);
    ReplaceAll(text, "</l>", kHighlightEnd);
    ReplaceAll(text, "{[lvl]}", l + "{[lvl]}" + kHighlightEnd);
    ReplaceAll(text, "{[reward]}", l + "{[reward]}" + kHighlightEnd);
    for (const char* name : kSpriteNames) ReplaceAll(text, "{[" + std::string(name) + "]}", SpriteTag(name));
    return text;
}

std::optional<std::string> AppText::GetParameterValue(std::string_view ParamName) const {
    const auto& source = roundSource_;
    if (ParamName == "round") {
        const auto info = source ? source() : std::nullopt;
        return std::to_string(info ? info->RoundNumber + 1 : 1);
    }
    if (ParamName == "rounds_total") {
        const auto info = source ? source() : std::nullopt;
        if (!info) return std::nullopt;
        return std::to_string(info->RoundsTotal);
    }
    for (const char* name : kSpriteNames)
        if (ParamName == name) return SpriteTag(name);
    return std::nullopt;
}

void AppText::OnEnable() {
    LocalizationTable& table = Table(GetEngine());
    registeredWith_ = &table;
    if (table.AddParameterProvider(*this)) table.RetranslateAll();
}

void AppText::OnDisable() {
    if (registeredWith_) registeredWith_->RemoveParameterProvider(*this);
    registeredWith_ = nullptr;
}

void AppText::OnDestroy() { GetEngine().Services().Withdraw<AppText>(this); }

}  // namespace rh
