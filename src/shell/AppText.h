#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/i18n/ParameterProvider.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

class LocalizationTable;

/// The markup of the game's texts and the parameter values the game gives the localisation
/// table. While enabled it is one of the table's parameter providers.
///
/// Markup (Parse): "<n>" line feed; "<h0>".."</h0>" and "<h1>".."</h1>" headers; "<l>".."</l>"
/// a highlighted value in BuildingLevelRewardTextColor; "{[lvl]}" and "{[reward]}" highlighted
/// in place (the placeholder stays for a later fill); "{[apple]}" and the other resource names
/// their inline sprites.
class AppText : public Component, public ParameterProvider {
public:
    /// The one AppText of the engine's scene (kept in its services), or nullptr.
    static AppText* Instance(Engine& engine);

    /// Highlights when the scene has no AppText: a brick red that reads on parchment.
    static constexpr Color kDefaultHighlight{0.75f, 0.22f, 0.10f, 1.0f};
    /// The colour of highlighted values.
    Color BuildingLevelRewardTextColor = kDefaultHighlight;

    static inline const std::string header0S = "<b><#000000FF><size=115%>";
    static inline const std::string header0E = "</b></color ></size >";
    static inline const std::string header1S = "<b><#000000FF><size=150%>";
    static inline const std::string header1E = "</b></color ></size >";

    /// The text with the markup replaced; highlights take the colour of the engine's AppText,
    /// or the default colour when its scene has none. The engine's AppText remembers what it
    /// parsed (the sheet parses the same few texts at every refresh).
    static std::string Parse(Engine& engine, std::string_view Text);
    /// Parse with a given highlight colour.
    static std::string Parse(std::string_view Text, const Color& highlight);

    /// "round" (round number + 1; "1" before a game), "rounds_total" (nothing before a
    /// game), and the resource sprite names; nothing for any other name.
    std::optional<std::string> GetParameterValue(std::string_view ParamName) const override;

    /// Where the game flow's round numbers come from. The gameplay controller of the same
    /// scene sets the source; it returns nothing while no game exists.
    struct RoundInfo {
        int RoundNumber = 0;  // counts from 0
        int RoundsTotal = 0;
    };
    void SetRoundSource(std::function<std::optional<RoundInfo>()> source);

    /// The localisation table the engine's texts come from: the one provided in its services
    /// (the app's), else an empty one of that engine's own (terms show as themselves).
    static LocalizationTable& Table(Engine& engine);
    /// The translation of term in the table's current language.
    static std::string Translate(Engine& engine, std::string_view term);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Parse in this AppText's colour, through its memo of parsed texts.
    std::string ParseRemembered(std::string_view Text);

    /// Texts parsed in `memoColor_` and what they gave; emptied when the colour changes or
    /// it grows past kMemoLimit entries (texts with changing numbers would grow it for ever).
    static constexpr std::size_t kMemoLimit = 512;
    /// Hashes a view, so lookups take a view without making a string. Deliberately not
    /// noexcept: the standard library then keeps each key's hash in its node, and a lookup
    /// compares hashes before strings instead of hashing the keys it passes again.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> memo_;
    Color memoColor_ = kDefaultHighlight;
    LocalizationTable* registeredWith_ = nullptr;
    std::function<std::optional<RoundInfo>()> roundSource_;
};

}  // namespace rh
