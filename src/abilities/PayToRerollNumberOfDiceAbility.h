#pragma once

#include <vector>

#include "abilities/BuildingPostRollAbility.h"
#include "abilities/IGenericTextAndSelectableDiceContentCustomizer.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// Pay one unit of ResourceToPay (or a joker) to re-roll up to level + 1 dice of the roll,
/// worker dice included. When every unit held of the paying resource came from this roll, the
/// first die showing it pays and can't be re-rolled. Marks the building used on execute, on
/// decline and when it can't pay.
class PayToRerollNumberOfDiceAbility : public BuildingPostRollAbility,
                                       public IGenericTextAndSelectableDiceContentCustomizer {
public:
    const Resource* ResourceToPay = nullptr;

    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "PayToRerollNumberOfDiceAbility"; }

    bool IsAllowedToChangeDiceSelection(GenericTextAndSelectableDiceContent&) override { return true; }
    int MaxDiceToSelect(GenericTextAndSelectableDiceContent&) override { return GetRewardQuantity(); }
    std::vector<Dice*> DiceToSelectFrom(GenericTextAndSelectableDiceContent&) override;
    bool IsAbilityUsedUp(GenericTextAndSelectableDiceContent&) override { return IsBuildingUsedInTurn(); }
    void OnSelectionChanged(GenericTextAndSelectableDiceContent& content) override;

    ResourceContainer resourceContainerToPay() const { return ResourceContainer(ResourceToPay, 1); }
    bool canPayCost() const;
    /// The round's worker dice, then its resource dice.
    std::vector<std::shared_ptr<Dice>> AllRolledDice() const;
    const Resource* ResourceThatWillBeSpent() const;
    /// The die whose result the payment uses up, or nullptr.
    std::shared_ptr<Dice> DieThatWillBeSpent() const;
    std::vector<std::shared_ptr<Dice>> DiceAvailableForReroll() const;
    /// The dice chosen in the popup, in the selector's order.
    void SelectDice(const std::vector<Dice*>& dice) { selectedDice_ = dice; }

private:
    std::vector<Dice*> selectedDice_;
};

}  // namespace rh
