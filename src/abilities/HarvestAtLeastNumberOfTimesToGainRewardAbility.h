#pragma once

#include <cstdint>

#include "abilities/SimpleCounterAbility.h"

namespace rh {

/// The harvest numbered atLeast in a round (the first by default) applies the subclass's
/// reward. Counter: the round's harvests, lowered by each undone one, so undoing the paying
/// harvest re-arms it (the treasury's own undo has taken the payment back).
class HarvestAtLeastNumberOfTimesToGainRewardAbility : public SimpleCounterAbility {
public:
    std::int32_t atLeast = 1;

    /// Wired to the harvesting boxes' revoke event.
    void Undo();

protected:
    bool PerformAction(SceneObject* sender) override;
    virtual void ApplyReward() = 0;
};

}  // namespace rh
