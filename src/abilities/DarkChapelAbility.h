#pragma once

#include <cstdint>

#include "abilities/BuildingPreRollAbility.h"

namespace rh {

/// Before the roll, asks whether to give up one resource die of this round's roll for
/// Reward + level peons. Offered again in every round (the building is never marked used).
class DarkChapelAbility : public BuildingPreRollAbility {
public:
    std::int32_t Reward = 1;

    std::int32_t GetRewardQuantity() const override { return Reward + BuildingLevel(); }
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "DarkChapelAbility"; }
};

}  // namespace rh
