#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/CommandsManagerSaveData.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "game/EmpireStage.h"
#include "commands/GamePlayModifiersSaveData.h"
#include "sheet/ConstructionsSaveData.h"
#include "sheet/FieldsSaveData.h"
#include "tokens/TokenControllerSaveData.h"
#include "treasury/TreasurySaveData.h"
#include "village/VillageSaveData.h"

namespace rh {

/// The empire sheet and its round stage in the game save (GameplaySaveData.EmpireData).
/// Tokens are saved by asset name; the dice by value, since their kind is fixed per list.
struct EmpireSaveData {
    static constexpr const char* kTypeName = "EmpireSaveData";

    std::int32_t VillageSetId = 0;
    EmpireStage Stage = EmpireStage::PreRoll;
    /// The building whose ability is due in PreRoll and PostRoll; 0 otherwise.
    std::int32_t StageSubStep = 0;
    VillageSaveData VillageData;
    FieldsSaveData FieldsData;
    ConstructionsSaveData ConstructionsData;
    TreasurySaveData TreasuryData;
    GamePlayModifiersSaveData ModifiersData;
    CommandsManagerSaveData CommandsManagerData;
    std::vector<std::string> tokensOnTable;
    /// The tokens on offer after a re-draw; nothing (left out of the file) until one happens,
    /// which is not the same as a re-draw that offered none.
    std::optional<std::vector<std::string>> randomizedTokens;
    std::vector<TokenControllerSaveData> tokenControllersData;
    std::vector<rh::DiceResource> DiceResource;
    std::vector<rh::DiceWorker> DiceWorker;

    template <class V>
    void Fields(V& v) {
        v("VillageSetId", VillageSetId);
        v("Stage", Stage);
        v("StageSubStep", StageSubStep);
        v("VillageData", VillageData);
        v("FieldsData", FieldsData);
        v("ConstructionsData", ConstructionsData);
        v("TreasuryData", TreasuryData);
        v("ModifiersData", ModifiersData);
        v("CommandsManagerData", CommandsManagerData);
        v("tokensOnTable", tokensOnTable);
        v("randomizedTokens", randomizedTokens);
        v("tokenControllersData", tokenControllersData);
        v("DiceResource", DiceResource);
        v("DiceWorker", DiceWorker);
    }
};

}  // namespace rh
