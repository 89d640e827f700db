#pragma once

#include "abilities/BuildingPreTokenSelectAbility.h"

namespace rh {

/// Before the favor tokens are chosen: level + 1 more tokens to choose, no more than the
/// tokens on the table beyond the default number. Several such buildings add up; the stage
/// machine limits the total to the tokens on the table. Answers at once, asking nothing.
class AdditionalTokensAbility : public BuildingPreTokenSelectAbility {
public:
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override {}
    void Cancel() override {}
    const char* AbilityTypeName() const override { return "AdditionalTokensAbility"; }
};

}  // namespace rh
