#pragma once

#include "abilities/PostRollPopupAbility.h"

namespace rh {

/// The player picks one resource die and gets level + RerollAttempts throws of it in the
/// roller; the choice is made in RerollResourceNumberOfTimesContent. Offered whenever the
/// building works.
class RerollResourceNumberOfTimesAbility : public PostRollPopupAbility {
public:
    std::int32_t RerollAttempts = 1;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + RerollAttempts; }
    std::int32_t GetNumberOfRerollAttempts() const { return GetRewardQuantity(); }
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    const char* AbilityTypeName() const override { return "RerollResourceNumberOfTimesAbility"; }
};

}  // namespace rh
