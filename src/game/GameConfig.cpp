/*
 * Reads rank titles from content and turns a score into a translated title and a star count. The
 * rank walk depends on the authored order of its list, while the star count does not. The one
 * instance is held in a function-local static and given up when the component is destroyed.
 */
#include "game/GameConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"
#include "shell/AppText.h"
#include "shell/SceneSingleton.h"

namespace rh {

namespace {
SceneSingleton<GameConfig>& Singleton() {
    static SceneSingleton<GameConfig> s;
    return s;
}
}  // namespace

void DecodeField(const nlohmann::json& j, RankEntry& out, const LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Fault(path, std::string("expected an object {\"Key\", \"Title\"}, found ") + JsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "Key" && it.key() != "Title") ctx.Fault(JsonChild(path, it.key()), "unknown field");
    if (!j.contains("Key") || !j.contains("Title"))
        return ctx.Fault(path, "a rank needs both \"Key\" and \"Title\"");
    DecodeField(j.at("Key"), out.Key, ctx, JsonChild(path, "Key"));
    DecodeField(j.at("Title"), out.Title, ctx, JsonChild(path, "Title"));
}

GameConfig* GameConfig::Instance() { return Singleton().Get(); }

void GameConfig::OnDestroy() { Singleton().Clear(this); }

// With keys 40, 80, 0 and a score of 50, the key-0 title is replaced by that of 40, and 80 ends
// the walk. A key of 0 placed first would end it at once for any score.
std::string GameConfig::GetRank(std::int32_t victoryPoints) const {
    const auto zero = std::find_if(Ranks.begin(), Ranks.end(), [](const RankEntry& r) { return r.Key == 0; });
    std::string title = zero != Ranks.end() ? AppText::Translate(zero->Title) : std::string();
    for (const RankEntry& rank : Ranks) {
        if (rank.Key > victoryPoints || rank.Key <= 0) break;
        title = AppText::Translate(rank.Title);
    }
    return title;
}

// Thresholds 60, 20, 40 and a score of 40 give 2 stars.
std::int32_t GameConfig::GetStars(std::int32_t victoryPoints) const {
    return static_cast<std::int32_t>(
        std::count_if(Stars.begin(), Stars.end(), [victoryPoints](std::int32_t t) { return t <= victoryPoints; }));
}

}  // namespace rh
