#pragma once

#include "abilities/PostRollPopupAbility.h"

namespace rh {

/// Re-roll up to level + NumberOfDice resource dice that show ResourceToReroll (any resource
/// when it is empty); the choice is made in RerollNumberOfResourceDiceWithResultContent.
class RerollNumberOfResourceDiceWithResultAbility : public PostRollPopupAbility {
public:
    const Resource* ResourceToReroll = nullptr;
    std::int32_t NumberOfDice = 1;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + NumberOfDice; }
    std::int32_t GetNumberOfDiceToReroll() const { return GetRewardQuantity(); }
    bool canRerollAnyResource() const { return ResourceToReroll == nullptr; }
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    const char* AbilityTypeName() const override { return "RerollNumberOfResourceDiceWithResultAbility"; }
};

}  // namespace rh
