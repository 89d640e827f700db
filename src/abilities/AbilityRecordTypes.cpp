/*
 * Registers the building abilities' save records, each paired with BuildingAbilitySaveData as its
 * base; that base is itself registered, paired with itself. A new kind of ability record needs a
 * line of its own here.
 */
#include "abilities/AbilityRecordTypes.h"

#include "abilities/GatheringBoxesAbilitySaveData.h"
#include "abilities/ResourceContainersSnapshotsAbilitySaveData.h"
#include "abilities/SimpleCounterAbilitySaveData.h"
#include "abilities/SingleResourceAbilitySaveData.h"
#include "platform/storage/RecordTypes.h"

namespace rh {

void RegisterAbilityRecordTypes(RecordTypes& types) {
    types.Register<BuildingAbilitySaveData, BuildingAbilitySaveData>();
    types.Register<SimpleCounterAbilitySaveData, BuildingAbilitySaveData>();
    types.Register<SingleResourceAbilitySaveData, BuildingAbilitySaveData>();
    types.Register<GatheringBoxesAbilitySaveData, BuildingAbilitySaveData>();
    types.Register<ResourceContainersSnapshotsAbilitySaveData, BuildingAbilitySaveData>();
}

}  // namespace rh
