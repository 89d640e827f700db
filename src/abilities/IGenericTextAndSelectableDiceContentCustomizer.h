#pragma once

#include <vector>

#include "abilities/IBuildingContentCustomizer.h"

namespace rh {

class Dice;
class GenericTextAndSelectableDiceContent;

/// What the generic dice content asks of the ability that drives it.
class IGenericTextAndSelectableDiceContentCustomizer : public IBuildingContentCustomizer {
public:
    /// May the player choose among the dice shown (otherwise they are only shown).
    virtual bool IsAllowedToChangeDiceSelection(GenericTextAndSelectableDiceContent& content) = 0;
    virtual int MaxDiceToSelect(GenericTextAndSelectableDiceContent& content) = 0;
    virtual std::vector<Dice*> DiceToSelectFrom(GenericTextAndSelectableDiceContent& content) = 0;
    /// Nothing more can be done in this round.
    virtual bool IsAbilityUsedUp(GenericTextAndSelectableDiceContent& content) = 0;
    virtual void OnSelectionChanged(GenericTextAndSelectableDiceContent& content) = 0;
};

}  // namespace rh
