#pragma once

#include <cstdint>

#include "abilities/SimpleCounterAbility.h"

namespace rh {

class Resource;

/// TestedResource paid into building boxes and inner boxes (construction and storage) in a
/// round: reaching RequiredQuantity pays level + 1 victory points, once per round. Counter:
/// the units paid; AdditionalCounter: 1 once paid.
class SculptorsWorkshopAbility : public SimpleCounterAbility {
public:
    const Resource* TestedResource = nullptr;
    std::int32_t RequiredQuantity = 1;

    /// Wired to the boxes' revoke event.
    void Undo(SceneObject* sender);
    const char* AbilityTypeName() const override { return "SculptorsWorkshopAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;

private:
    /// What the sender's box costs in TestedResource: a building box of that resource its
    /// quantity, an inner box the sum over its cost list; 0 for anything else.
    std::int32_t RetrieveResourceQuantity(SceneObject* sender) const;
};

}  // namespace rh
