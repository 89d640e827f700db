#pragma once

#include <vector>

#include "abilities/BuildingPostRollAbility.h"
#include "abilities/IGenericTextAndSelectableDiceContentCustomizer.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class DiceResource;

/// Two resource dice with the same result are traded for BonusContainer's resource: two units
/// of theirs go, its quantity plus the building's level come. The first resource (in the order
/// of each resource's first die) with two dice is the one traded; the dice keep their faces.
/// Marks the building used on execute and on decline; not offered, it stays unused.
class Trade2SameResourceDiceResultsAbility : public BuildingPostRollAbility,
                                             public IGenericTextAndSelectableDiceContentCustomizer {
public:
    ResourceContainer BonusContainer;

    std::int32_t GetRewardQuantity() const override { return BonusContainer.Quantity + BuildingLevel(); }
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "Trade2SameResourceDiceResultsAbility"; }

    bool IsAllowedToChangeDiceSelection(GenericTextAndSelectableDiceContent&) override { return false; }
    int MaxDiceToSelect(GenericTextAndSelectableDiceContent&) override { return static_cast<int>(ResourcesToTrade().size()); }
    std::vector<Dice*> DiceToSelectFrom(GenericTextAndSelectableDiceContent&) override;
    bool IsAbilityUsedUp(GenericTextAndSelectableDiceContent&) override { return IsBuildingUsedInTurn(); }
    void OnSelectionChanged(GenericTextAndSelectableDiceContent&) override {}

    /// The first two dice of the first resource shown by two dice; empty when none is.
    std::vector<std::shared_ptr<DiceResource>> ResourcesToTrade() const;
    /// A pair exists and the treasury still holds its two units.
    bool CanTrade() const;
};

}  // namespace rh
