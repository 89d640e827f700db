#include "game/GameTypes.h"

#include "abilities/AbilitiesTypes.h"
#include "commands/CommandsTypes.h"
#include "dice/DiceTypes.h"
#include "game/GameFlowTypes.h"
#include "persistence/PersistenceTypes.h"
#include "progression/ProgressionTypes.h"
#include "sheet/SheetTypes.h"
#include "shell/ShellTypes.h"
#include "tokens/TokensTypes.h"
#include "treasury/TreasuryTypes.h"
#include "tutorial/TutorialTypes.h"
#include "village/ShapeTypes.h"
#include "village/VillageTypes.h"

namespace rh {

// Each subsystem registers its own types in its folder's *Types.cpp, from the bottom folder
// up: a folder may add links to its own types on a type registered below it.
void RegisterGameTypes(ComponentRegistry& registry) {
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
    RegisterTutorialTypes(registry);
    RegisterProgressionTypes(registry);
    RegisterGameFlowTypes(registry);
}

}  // namespace rh
