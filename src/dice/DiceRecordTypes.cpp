/*
 * Registers both die kinds under their base Dice; a new kind held in saved lists needs a line here
 * too.
 */
#include "dice/DiceRecordTypes.h"

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "platform/storage/RecordTypes.h"

namespace rh {

void RegisterDiceRecordTypes(RecordTypes& types) {
    types.Register<DiceResource, Dice>();
    types.Register<DiceWorker, Dice>();
}

}  // namespace rh
