/*
 * Gives one unit of the named resource and counts a use on the claimed token. Undo goes back
 * through the snapshot instead of subtracting the unit.
 */
#include "tokens/CommandTokenBoon.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "tokens/TokenController.h"

namespace rh {

void CommandTokenBoon::Execute() {
    // Must come before the gain, or Undo would bring back a treasury that already holds the extra
    // unit.
    TreasurySnapshot();
    Empire().ResourceGain({Empire().ResourceFind(resourceName), 1}, true);
    if (auto* token = ElementAs<TokenController>()) token->UsageIncrease();
}

void CommandTokenBoon::Undo() {
    TreasuryRestore();
    if (auto* token = ElementAs<TokenController>()) token->UsageDecrease();
}

bool CommandTokenBoon::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const TokenController*>(target) != nullptr;
}

}  // namespace rh
