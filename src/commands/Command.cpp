#include "commands/Command.h"

#include "commands/EmpireServices.h"
#include "game/GamePlayMofifiersController.h"
#include "treasury/TreasuryController.h"

namespace rh {

EmpireServices& Command::Empire() const { return empire_ ? *empire_ : EmpireServices::None(); }

EmpireElement* Command::Element() const { return Empire().ElementGet(elementId); }

void Command::TreasurySnapshot() {
    if (TreasuryController* treasury = Empire().Treasury()) treasurySnapshot = treasury->GenerateSnapshot();
}

void Command::TreasuryRestore() {
    TreasuryController* treasury = Empire().Treasury();
    if (treasury && treasurySnapshot) treasury->RestoreSnapshot(*treasurySnapshot);
}

void Command::ModifiersSnapshot() {
    if (GamePlayMofifiersController* modifiers = Empire().Modifiers()) modifiersSnapshot = modifiers->GenerateSaveData();
}

void Command::ModifiersRestore() {
    GamePlayMofifiersController* modifiers = Empire().Modifiers();
    TreasuryController* treasury = Empire().Treasury();
    // The modifiers name resources; the treasury turns the names back into resources.
    if (modifiers && treasury && modifiersSnapshot) modifiers->Restore(*modifiersSnapshot, *treasury);
}

}  // namespace rh
