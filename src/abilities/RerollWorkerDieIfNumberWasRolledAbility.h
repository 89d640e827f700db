#pragma once

#include <vector>

#include "abilities/BuildingPostRollAbility.h"
#include "abilities/IGenericTextAndSelectableDiceContentCustomizer.h"

namespace rh {

/// While the worker die shows one of RolledDiceNumbers, the player may re-roll it, up to
/// level + RerollAttempts times in a round, earning VPRewardAmount victory points each time;
/// after each re-roll the post-roll pass comes back to this building. Each re-roll marks the
/// building used once; declining, or not being offered, uses up what is left for the round.
class RerollWorkerDieIfNumberWasRolledAbility : public BuildingPostRollAbility,
                                                public IGenericTextAndSelectableDiceContentCustomizer {
public:
    std::int32_t RerollAttempts = 1;
    std::int32_t VPRewardAmount = 1;
    std::vector<std::int32_t> RolledDiceNumbers;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + RerollAttempts; }
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "RerollWorkerDieIfNumberWasRolledAbility"; }

    bool IsAllowedToChangeDiceSelection(GenericTextAndSelectableDiceContent&) override { return false; }
    int MaxDiceToSelect(GenericTextAndSelectableDiceContent& content) override;
    std::vector<Dice*> DiceToSelectFrom(GenericTextAndSelectableDiceContent&) override;
    bool IsAbilityUsedUp(GenericTextAndSelectableDiceContent&) override { return numberOfTimesLeftToReroll() <= 0; }
    void OnSelectionChanged(GenericTextAndSelectableDiceContent&) override {}

    std::int32_t numberOfTimesLeftToReroll() const;

private:
    void UseUp();
};

}  // namespace rh
