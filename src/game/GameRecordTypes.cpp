/*
 * Fills a registry with the concrete dice and command kinds, pairing each with the base type it is
 * held under. RegisterGameRecordTypes writes into whatever registry the caller passes.
 * GameRecordTypes runs it once on a registry of its own and hands that same one to every caller.
 */
#include "game/GameRecordTypes.h"

#include "abilities/AbilityRecordTypes.h"
#include "abilities/CommandBuildingFujiAppleFestival.h"
#include "abilities/CommandBuildingWelcomeParty.h"
#include "abilities/CommandResourcesTrade.h"
#include "abilities/CommandSpendResourceForVP.h"
#include "commands/Command.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "platform/storage/RecordTypes.h"
#include "sheet/CommandBuildingStorageSpend.h"
#include "sheet/CommandConstructionSpend.h"
#include "sheet/CommandHarvest.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/CommandTokenYield.h"
#include "village/CommandBlueprintSet.h"
#include "village/CommandBuild.h"
#include "village/CommandShapeBuild.h"

namespace rh {

void RegisterGameRecordTypes(RecordTypes& types) {
    types.Register<DiceResource, Dice>();
    types.Register<DiceWorker, Dice>();

    types.Register<CommandHarvest, Command>();
    types.Register<CommandConstructionSpend, Command>();
    types.Register<CommandBuildingStorageSpend, Command>();
    types.Register<CommandBuild, Command>();
    types.Register<CommandShapeBuild, Command>();
    types.Register<CommandBlueprintSet, Command>();
    types.Register<CommandTokenBoon, Command>();
    types.Register<CommandTokenYield, Command>();
    types.Register<CommandTokenExport, Command>();
    types.Register<CommandResourcesTrade, Command>();
    types.Register<CommandSpendResourceForVP, Command>();
    types.Register<CommandBuildingFujiAppleFestival, Command>();
    types.Register<CommandBuildingWelcomeParty, Command>();

    // Adds the abilities' registrations to the same registry, so both ways of getting a filled
    // registry include them.
    RegisterAbilityRecordTypes(types);
}

const RecordTypes& GameRecordTypes() {
    // Immutable once built (thread-safe initialisation), so it is a constant table rather
    // than shared state: nothing registers into it after this.
    static const RecordTypes types = [] {
        // The registry can be changed only inside this lambda; the static it initialises is const,
        // as is the reference callers receive.
        RecordTypes filled;
        RegisterGameRecordTypes(filled);
        return filled;
    }();
    // The reference stays valid until static objects are destroyed at program exit, so callers may
    // keep it without owning it.
    return types;
}

}  // namespace rh
