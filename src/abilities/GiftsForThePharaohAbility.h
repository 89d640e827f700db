#pragma once

#include <cstdint>

#include "abilities/SimpleCounterAbility.h"

namespace rh {

/// The first level + 1 harvests of each round pay VPGain victory points each. Counter: the
/// round's harvests, lowered by each undone one.
class GiftsForThePharaohAbility : public SimpleCounterAbility {
public:
    std::int32_t VPGain = 1;

    /// Wired to the harvesting boxes' revoke event.
    void Undo();
    const char* AbilityTypeName() const override { return "GiftsForThePharaohAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
