/*
 * Pairs the content's resource and quantity lists into per-face results and offers the
 * configuration through the engine's services. Awake builds Results before it provides the
 * component, so whoever finds it through Of can read them at once. OnDestroy withdraws it.
 */
#include "dice/DiceResourceConfig.h"

#include "platform/scene/SceneService.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace rh {

DiceResourceConfig* DiceResourceConfig::Of(Engine& engine) { return SceneService<DiceResourceConfig>(engine); }

ResourceContainer DiceResourceConfig::ResultOf(int face) const {
    if (face < 0 || static_cast<std::size_t>(face) >= Results.size()) return {};
    return Results[static_cast<std::size_t>(face)];
}

void DiceResourceConfig::BuildResults() {
    if (ResultResources.size() != ResultQuantities.size())
        Log::Warning("DiceResourceConfig: " + std::to_string(ResultResources.size()) + " result resources but " +
                     std::to_string(ResultQuantities.size()) + " quantities; faces beyond the shorter list give nothing");
    // With 6 resources and 4 quantities, faces 0 to 3 get a result and ResultOf gives an empty one
    // for faces 4 and 5.
    const std::size_t n = std::min(ResultResources.size(), ResultQuantities.size());
    Results.clear();
    for (std::size_t i = 0; i < n; ++i) Results.emplace_back(ResultResources[i], ResultQuantities[i]);
}

void DiceResourceConfig::Awake() {
    BuildResults();
    GetEngine().Services().Provide<DiceResourceConfig>(this, Object().Ref());
}

void DiceResourceConfig::OnDestroy() {
    GetEngine().Services().Withdraw<DiceResourceConfig>(this);
}

}  // namespace rh
