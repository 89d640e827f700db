#include "game/GameTypes.h"

#include "abilities/AbilitiesTypes.h"
#include "commands/CommandsTypes.h"
#include "dice/DiceTypes.h"
#include "game/GameFlowTypes.h"
#include "persistence/PersistenceTypes.h"
#include "sheet/SheetTypes.h"
#include "shell/ShellTypes.h"
#include "tokens/TokensTypes.h"
#include "treasury/TreasuryTypes.h"
#include "village/ShapeTypes.h"
#include "village/VillageTypes.h"

namespace rh {

// Each subsystem registers its own types in its folder's *Types.cpp.
void RegisterGameTypes(ComponentRegistry& registry) {
    RegisterGameFlowTypes(registry);
    RegisterPersistenceTypes(registry);
    RegisterShellTypes(registry);
    RegisterTreasuryTypes(registry);
    RegisterDiceTypes(registry);
    RegisterCommandsTypes(registry);
    RegisterSheetTypes(registry);
    RegisterTokensTypes(registry);
    RegisterShapeTypes(registry);
    RegisterVillageTypes(registry);
    RegisterAbilitiesTypes(registry);
}

}  // namespace rh
