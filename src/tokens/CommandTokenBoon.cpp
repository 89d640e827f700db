#include "tokens/CommandTokenBoon.h"

#include "game/EmpireController.h"
#include "tokens/TokenController.h"

namespace rh {

void CommandTokenBoon::Execute() {
    TreasurySnapshot();
    EmpireController::ResourceGain({EmpireController::ResourceFind(resourceName), 1}, true);
    if (auto* token = ElementAs<TokenController>()) token->UsageIncrease();
}

void CommandTokenBoon::Undo() {
    TreasuryRestore();
    if (auto* token = ElementAs<TokenController>()) token->UsageDecrease();
}

bool CommandTokenBoon::FitsTarget(const EmpireElement* target) const {
    return dynamic_cast<const TokenController*>(target) != nullptr;
}

}  // namespace rh
