#include "commands/CommandsTypes.h"

#include "commands/Command.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/storage/RecordTypes.h"
#include "sheet/CommandBuildingStorageSpend.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/CommandTokenYield.h"
#include "village/CommandBuild.h"
#include "village/ShapeTypes.h"

namespace rh {

void RegisterCommandsTypes(ComponentRegistry& registry) {
    (void)registry;
    RegisterCommandRecordTypes(RecordTypes::Global());
}

void RegisterCommandRecordTypes(RecordTypes& types) {
    // The command kinds register here as they arrive with the sheet, village, token and
    // ability work: types.Register<CommandHarvest, Command>();
    types.Register<CommandTokenBoon, Command>();
    types.Register<CommandTokenYield, Command>();
    types.Register<CommandTokenExport, Command>();
    RegisterShapeCommandRecordTypes(types);
    types.Register<CommandBuild, Command>();
    types.Register<CommandBuildingStorageSpend, Command>();
}

}  // namespace rh
