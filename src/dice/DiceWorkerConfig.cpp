#include "dice/DiceWorkerConfig.h"

namespace rh {

namespace {
DiceWorkerConfig* gCurrent = nullptr;
}  // namespace

DiceWorkerConfig* DiceWorkerConfig::Current() { return gCurrent; }

std::int32_t DiceWorkerConfig::ResultOf(int face) const {
    if (face < 0 || static_cast<std::size_t>(face) >= Results.size()) return 0;
    return Results[static_cast<std::size_t>(face)];
}

// Also on destruction: an engine torn down without destroying its objects first must not
// leave a dangling config behind.
DiceWorkerConfig::~DiceWorkerConfig() {
    if (gCurrent == this) gCurrent = nullptr;
}

void DiceWorkerConfig::Awake() { gCurrent = this; }

void DiceWorkerConfig::OnDestroy() {
    if (gCurrent == this) gCurrent = nullptr;
}

}  // namespace rh
