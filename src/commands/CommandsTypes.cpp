#include "commands/CommandsTypes.h"

#include "platform/content/ComponentRegistry.h"

namespace rh {

void RegisterCommandsTypes(ComponentRegistry& registry) {
    // Commands are made by code, never by content: nothing here is a content type. Their
    // stored kinds are in the game's one list of record kinds (game/GameRecordTypes).
    (void)registry;
}

}  // namespace rh
