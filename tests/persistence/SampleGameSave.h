/*
 * Builds one fixed save by hand, starting from the defaults of Create and filling the empire,
 * round, tutorial, roller, token and village parts in turn. The values are the same on each call,
 * so a test can build a second one to compare against. Dice and commands sit behind unique
 * pointers, so each result owns its own objects and has to be moved rather than copied.
 */
#pragma once

// A game save as it looks in the middle of a game: every branch holds something, the roller
// holds dice of both kinds, the treasury's dictionaries are not in key order.

#include <memory>

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "game/GameplaySaveData.h"
#include "sheet/CommandBuildingStorageSpend.h"
#include "village/CommandBuild.h"

namespace rh::test {

inline GameplaySaveData MidGameSave() {
    GameplaySaveData data = GameplaySaveData::Create();
    data.PlayerProfileId = 3;

    // A reference into the save, so the village and commands filled in near the end land in the
    // result as well.
    EmpireSaveData& empire = data.EmpireData;
    empire.VillageSetId = 2;
    empire.Stage = EmpireStage::EmpireExpanding;
    empire.StageSubStep = 1;
    empire.TreasuryData.Peons = 4;
    empire.TreasuryData.PeonsForGatheringOnly = 1;
    empire.TreasuryData.PeonsForBuildingOnly = 2;
    empire.TreasuryData.PeonsForConstructionOnly = 0;
    empire.TreasuryData.VictoryPoints = 37;
    empire.TreasuryData.BlueprintsUsed = 1;
    // Stone is listed with zero, which is not the same as being absent. The discounts below name
    // just two of the four resources.
    empire.TreasuryData.Resources = {{"Wood", 3}, {"Stone", 0}, {"Gold", 2}, {"Fish", 5}};
    empire.TreasuryData.ConstructionDiscounts = {{"Stone", 1}, {"Wood", 2}};
    empire.ModifiersData.harvestedForFreeResources = {"Fish", "Wood"};
    empire.tokensOnTable = {"TokenAlly", "TokenYield", "TokenExport"};
    empire.randomizedTokens = std::vector<std::string>{"TokenLuckyCoin", "TokenYield"};
    // The token's controller goes by the name of one that is also on the table.
    TokenControllerSaveData claimed;
    claimed.ID = 41;
    claimed.UsageCounter = 1;
    claimed.UsagePerTurnCounter = 1;
    claimed.TokenName = "TokenYield";
    empire.tokenControllersData = {claimed};
    empire.DiceResource.resize(3);
    // The three dice show faces 2, 3 and 4, all different, so a changed order would be noticed.
    for (int i = 0; i < 3; ++i) empire.DiceResource[static_cast<std::size_t>(i)].RolledFace = i + 2;
    empire.DiceWorker.resize(1);
    empire.DiceWorker[0].RolledFace = 5;

    data.GameControlData.RoundNumber = 4;
    data.GameControlData.GameStage = GameStage::EmpireExpanding;
    data.GameTutirialData.isTutorialEnabled = true;
    data.GameTutirialData.currentStep = 11;

    data.DiceRollerData.Stage = RollerControllerStage::PostRoll;
    data.DiceRollerData.RollingAttemptsLeft = 2;
    // Faces 1 and 4, with a worker die showing 3 added after them. The roller's list holds both
    // kinds through pointers, so a reader must recover each die's type as well as its face.
    for (int face : {1, 4}) {
        auto die = std::make_unique<DiceResource>();
        die->RolledFace = face;
        data.DiceRollerData.Dice.push_back(std::move(die));
    }
    auto worker = std::make_unique<DiceWorker>();
    worker->RolledFace = 3;
    data.DiceRollerData.Dice.push_back(std::move(worker));

    // Contains all the names used above, including TokenLuckyCoin, which is among the randomized
    // tokens but not on the table.
    data.tokensInGame = {"TokenAlly", "TokenYield", "TokenExport", "TokenLuckyCoin"};

    // The village: a built building with a half-filled storage, and the round's payments.
    BuildingSaveData building;
    building.ID = 4;
    building.TemplateId = 2;
    building.TemplateLibraryId = 2;
    building.State = 1;
    building.LevelsPending = 1;
    BuildingBoxSaveData box;
    box.ID = 5;
    box.UsageCounter = 1;
    box.ResourceDisplayData.Quantity = 2;
    // Two copies of one box; the next line gives the second its own ID, so they differ in that
    // alone.
    building.Boxes = {box, box};
    building.Boxes[1].ID = 6;
    BuildingStorageSaveData storage;
    storage.HighestAvailableTier = 1;
    StorageBoxSaveData used;
    used.IsAvailable = true;
    used.UsageCounter = 1;
    used.InnerBoxes.resize(2);
    used.InnerBoxes[0].ID = 0;
    used.InnerBoxes[1].ID = 1;
    // Two displays in the second inner box and none in the first, so an empty and a filled list
    // stand side by side.
    used.InnerBoxes[1].ResourceDisplaysData = {{1}, {2}};
    storage.Boxes = {used, StorageBoxSaveData{}};
    building.Storage = storage;
    // The building is copied here, so it has to be complete by now. The second one stays at its
    // defaults.
    empire.VillageData.Buildings = {building, BuildingSaveData{}};
    // Two different command types in a set order. They are pushed one by one because an
    // initializer list cannot move unique pointers.
    empire.CommandsManagerData.Commands.push_back(std::make_unique<CommandBuild>(6));
    empire.CommandsManagerData.Commands.push_back(std::make_unique<CommandBuildingStorageSpend>(1));
    return data;
}

}  // namespace rh::test
