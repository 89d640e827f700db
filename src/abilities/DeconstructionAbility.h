#pragma once

#include <cstdint>

#include "abilities/BuildingPreRollAbility.h"

namespace rh {

/// Before the roll, asks whether to give up one resource die of this round's roll for
/// VPAward + level victory points. Offered again in every round.
class DeconstructionAbility : public BuildingPreRollAbility {
public:
    std::int32_t VPAward = 1;

    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "DeconstructionAbility"; }
};

}  // namespace rh
