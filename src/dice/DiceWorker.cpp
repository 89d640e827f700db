/*
 * Supplies the worker die's values by looking up the face that is up in the bound
 * DiceWorkerConfig. The lookups go through BoundConfig and fall back to 0, an empty sprite name or
 * no template when Bind has found no configuration.
 */
#include "dice/DiceWorker.h"

#include <algorithm>

#include "dice/DiceAppearance.h"
#include "dice/DiceWorkerConfig.h"

namespace rh {

void DiceWorker::Bind(Engine& engine) { BindConfig(DiceWorkerConfig::Of(engine)); }

std::int32_t DiceWorker::Result() const {
    const DiceWorkerConfig* cfg = BoundConfig<DiceWorkerConfig>();
    return cfg ? cfg->ResultOf(RolledFace) : 0;
}

// An unbound die still gives a tag, "0{[action]}".
std::string DiceWorker::GetResultTag() const { return std::to_string(Result()) + "{[action]}"; }

std::string DiceWorker::GetResultSprite() const {
    const DiceWorkerConfig* cfg = BoundConfig<DiceWorkerConfig>();
    return cfg && cfg->Appearance ? cfg->Appearance->FaceSprite(RolledFace) : std::string();
}

const Template* DiceWorker::GetDummyTemplate() const {
    const DiceWorkerConfig* cfg = BoundConfig<DiceWorkerConfig>();
    return cfg ? cfg->DummyTemplate : nullptr;
}

std::vector<DicePtr> DiceWorker::ExtractDicesWithType(const std::vector<DicePtr>& allDices) {
    // Null entries are dropped, so the result can be shorter than the number of dice slots.
    std::vector<DicePtr> out;
    std::copy_if(allDices.begin(), allDices.end(), std::back_inserter(out),
                 [](const DicePtr& d) { return d && d->GetDiceType() == DiceType::Worker; });
    return out;
}

}  // namespace rh
