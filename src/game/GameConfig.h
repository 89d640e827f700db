#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/LoadContext.h"
#include "platform/scene/Component.h"
#include "progression/VillageUnlockPrices.h"

namespace rh {

/// One rank title: the victory points from which it holds, and its localised-text term.
struct RankEntry {
    std::int32_t Key = 0;
    std::string Title;
};

/// Content codec of a rank entry, {"Key": 40, "Title": "rank_builder"}. Ranks are a list, not
/// a JSON object, because their authored order is part of the rank walk and JSON objects
/// keep none. Found by the field codec through argument-dependent lookup.
void DecodeField(const nlohmann::json& j, RankEntry& out, const LoadContext& ctx, const std::string& path);

/// The scoring and unlock configuration of the game scene (one instance, searched on first
/// use and cached).
class GameConfig : public Component {
public:
    static GameConfig* Instance(Engine& engine);

    std::int32_t VillageUnlockPriceFirst = 3;
    std::int32_t VillageUnlockPriceDelta = 2;
    std::int32_t VillageUnlockPriceMax = 9;
    std::int32_t VillageTotalCount = 3;
    /// Rank titles by score, in authored order: positive thresholds ascending, the key-0
    /// entry (the title below the first threshold) after them.
    std::vector<RankEntry> Ranks;
    /// One victory-point threshold per star, in any order.
    std::vector<std::int32_t> Stars;

    /// The localised rank title for a score: the title of key 0 (or empty), replaced by each
    /// entry in order until one whose key is above the score or is 0 or less.
    std::string GetRank(std::int32_t victoryPoints) const;
    /// How many star thresholds are at most the score.
    std::int32_t GetStars(std::int32_t victoryPoints) const;
    /// The four unlock fields as the progress views read them.
    VillageUnlockPrices UnlockPrices() const {
        return {VillageUnlockPriceFirst, VillageUnlockPriceDelta, VillageUnlockPriceMax, VillageTotalCount};
    }
    /// The price in stars of the next unlock with that many sets open (the free first included).
    std::int32_t VillageUnlockPrice(std::int32_t alreadyUnlockedVillages) const {
        return UnlockPrices().Price(alreadyUnlockedVillages);
    }

protected:
    void OnDestroy() override;
};

}  // namespace rh
