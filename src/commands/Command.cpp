/*
 * Finds a command's game, element and treasury anew on each call and wraps the snapshot steps for
 * Execute and Undo. Unbound, these steps do nothing.
 */
#include "commands/Command.h"

#include "commands/EmpireServices.h"
#include "treasury/TreasuryController.h"

namespace rh {

EmpireServices& Command::Empire() const { return empire_ ? *empire_ : EmpireServices::None(); }

EmpireElement* Command::Element() const { return Empire().ElementGet(elementId); }

void Command::TreasurySnapshot() {
    if (TreasuryController* treasury = Empire().Treasury()) treasurySnapshot = treasury->GenerateSnapshot();
}

void Command::TreasuryRestore() {
    TreasuryController* treasury = Empire().Treasury();
    // Both are tested, so undoing a command that stored no snapshot leaves the treasury unchanged.
    if (treasury && treasurySnapshot) treasury->RestoreSnapshot(*treasurySnapshot);
}

void Command::ModifiersSnapshot() { modifiersSnapshot = Empire().ModifiersSnapshot(); }

void Command::ModifiersRestore() {
    if (modifiersSnapshot) Empire().ModifiersRestore(*modifiersSnapshot);
}

}  // namespace rh
