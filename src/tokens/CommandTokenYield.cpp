/*
 * Sets the named resource as free to harvest in the play modifiers and counts a use on the claimed
 * token; Undo reverses both.
 */
#include "tokens/CommandTokenYield.h"

#include "commands/EmpireServices.h"
#include "commands/GamePlayMofifiersController.h"
#include "tokens/TokenController.h"

namespace rh {

void CommandTokenYield::Execute() {
    // Taken before the change below, so that Undo returns to the modifiers without this token's
    // effect.
    ModifiersSnapshot();
    GamePlayMofifiersController* modifiers = Empire().Modifiers();
    // With no modifiers or an unknown resource name the effect is skipped, while the use is still
    // counted.
    if (const Resource* resource = Empire().ResourceFind(resourceName); modifiers && resource)
        modifiers->HarvestForFreeSet(resource);
    if (auto* token = ElementAs<TokenController>()) token->UsageIncrease();
}

void CommandTokenYield::Undo() {
    ModifiersRestore();
    if (auto* token = ElementAs<TokenController>()) token->UsageDecrease();
}

bool CommandTokenYield::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const TokenController*>(target) != nullptr;
}

}  // namespace rh
