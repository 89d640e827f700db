#include "commands/Command.h"

#include "game/EmpireController.h"
#include "game/GamePlayMofifiersController.h"
#include "treasury/TreasuryController.h"

namespace rh {

EmpireElement* Command::Element() const { return EmpireController::ElementGet(elementId); }

void Command::TreasurySnapshot() {
    EmpireController* empire = EmpireController::InstanceActive();
    if (empire && empire->Treasury) treasurySnapshot = empire->Treasury->GenerateSnapshot();
}

void Command::TreasuryRestore() {
    EmpireController* empire = EmpireController::InstanceActive();
    if (empire && empire->Treasury && treasurySnapshot) empire->Treasury->RestoreSnapshot(*treasurySnapshot);
}

void Command::ModifiersSnapshot() {
    EmpireController* empire = EmpireController::InstanceActive();
    if (empire && empire->Modifiers) modifiersSnapshot = empire->Modifiers->GenerateSaveData();
}

void Command::ModifiersRestore() {
    EmpireController* empire = EmpireController::InstanceActive();
    // The modifiers name resources; the treasury turns the names back into resources.
    if (empire && empire->Modifiers && empire->Treasury && modifiersSnapshot)
        empire->Modifiers->Restore(*modifiersSnapshot, *empire->Treasury);
}

}  // namespace rh
