/*
 * Publishes the scene's worker die configuration as an engine service between Awake and OnDestroy,
 * where Of finds it.
 */
#include "dice/DiceWorkerConfig.h"

#include "platform/scene/SceneService.h"

namespace rh {

DiceWorkerConfig* DiceWorkerConfig::Of(Engine& engine) { return SceneService<DiceWorkerConfig>(engine); }

std::int32_t DiceWorkerConfig::ResultOf(int face) const {
    // With six entries, faces 0 to 5 are looked up, while -1 or 6 gives 0.
    if (face < 0 || static_cast<std::size_t>(face) >= Results.size()) return 0;
    return Results[static_cast<std::size_t>(face)];
}

void DiceWorkerConfig::Awake() { GetEngine().Services().Provide<DiceWorkerConfig>(this, Object().Ref()); }

void DiceWorkerConfig::OnDestroy() {
    GetEngine().Services().Withdraw<DiceWorkerConfig>(this);
}

}  // namespace rh
