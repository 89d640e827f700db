#pragma once

#include <cstdint>

#include "abilities/SimpleCounterAbility.h"

namespace rh {

class Resource;

/// A round's harvests of TestedResource that add up to RequiredQuantity pay level + 1 victory
/// points, once per round. Counter: the units harvested; AdditionalCounter: 1 once paid.
class ColossusAbility : public SimpleCounterAbility {
public:
    const Resource* TestedResource = nullptr;
    std::int32_t RequiredQuantity = 1;

    /// Wired to the harvesting boxes' revoke event; other senders change nothing.
    void Undo(SceneObject* sender);
    const char* AbilityTypeName() const override { return "ColossusAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
