#include "tokens/CommandTokenYield.h"

#include "commands/EmpireServices.h"
#include "game/EmpireController.h"
#include "game/GamePlayMofifiersController.h"
#include "tokens/TokenController.h"

namespace rh {

void CommandTokenYield::Execute() {
    ModifiersSnapshot();
    EmpireController* empire = Empire().Active();
    if (const Resource* resource = Empire().ResourceFind(resourceName); empire && empire->Modifiers && resource)
        empire->Modifiers->HarvestForFreeSet(resource);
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
