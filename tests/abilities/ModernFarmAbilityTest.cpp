#include <gtest/gtest.h>

#include "abilities/ModernFarmAbility.h"
#include "abilities/SingleResourceAbilitySaveData.h"
#include "abilities/TradingFixture.h"
#include "village/BuildingSaveData.h"

namespace rh::testing_abilities {
namespace {

using ModernFarm = TradingFixture;

// After the roll every die showing the named resource pays one more unit, up to
// min(DiceNumber + level, DicesMax) dice; a cap of 0 or less pays every such die.
TEST_F(ModernFarm, PaysOneMoreForEachDieShowingTheNamedResourceUpToItsCap) {
    struct Case {
        int level;
        std::int32_t diceNumber;
        std::int32_t dicesMax;
        std::vector<int> faces;
        const char* named;  // nullptr: the choice was skipped
        std::int32_t extra;
    };
    const std::vector<Case> cases = {
        {0, 1, 2, {Apple, Apple, Apple}, "Apple", 1},
        {0, 1, 0, {Apple, Apple, Apple}, "Apple", 3},
        {0, 1, 2, {Stone, Wood}, "Apple", 0},
        {0, 1, 2, {Apple, Apple}, nullptr, 0},
        {1, 1, 2, {Apple, Apple, Apple}, "Apple", 2},
        {3, 1, 2, {Apple, Apple, Apple}, "Apple", 2},
        {3, 1, 9, {Wood, Apple, Wood, Wood}, "Wood", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.dicesMax));
        BuildingController& b = Working("Building_ModernFarm", c.level);
        auto& farm = AbilityOf<ModernFarmAbility>(b);
        farm.DiceNumber = c.diceNumber;
        farm.DicesMax = c.dicesMax;
        farm.SetResource(c.named ? R(c.named) : nullptr, c.named != nullptr);
        Rolled(c.faces, {});
        const char* counted = c.named ? c.named : "Apple";
        const std::int32_t before = Held(counted);
        farm.OnEventRaised(nullptr);
        EXPECT_EQ(Held(counted) - before, c.extra);
    }
}

// A building that does not work pays nothing, whatever was named.
TEST_F(ModernFarm, PaysNothingWhileNotWorking) {
    BuildingController& b = Building("Building_ModernFarm");
    auto& farm = AbilityOf<ModernFarmAbility>(b);
    farm.SetResource(R("Apple"), true);
    Rolled({Apple, Apple}, {});
    const std::int32_t before = Held("Apple");
    farm.OnEventRaised(nullptr);
    EXPECT_EQ(Held("Apple"), before);
}

// The choice goes into the building's record by the resource's name and comes back; a record
// without a name keeps the resource held; a record of another type is ignored.
TEST_F(ModernFarm, KeepsItsChoiceInTheSave) {
    BuildingController& b = Working("Building_ModernFarm");
    auto& farm = AbilityOf<ModernFarmAbility>(b);
    farm.SetResource(R("Stone"), true);
    const BuildingSaveData saved = b.GenerateSaveDataBuilding();
    const std::string text = JsonRecordSerializer::ToJson(saved, GameRecordTypes());
    farm.SetResource(nullptr, false);
    b.RestoreBuilding(JsonRecordSerializer::FromJson<BuildingSaveData>(text, GameRecordTypes()));
    EXPECT_TRUE(farm.IsResourceSelected());
    EXPECT_EQ(farm.SelectedResource(), R("Stone"));
    EXPECT_EQ(JsonRecordSerializer::ToJson(b.GenerateSaveDataBuilding(), GameRecordTypes()), text);

    SingleResourceAbilitySaveData unnamed;
    unnamed.isResourceSelected = false;
    farm.Restore(&unnamed);
    EXPECT_FALSE(farm.IsResourceSelected());
    EXPECT_EQ(farm.SelectedResource(), R("Stone")) << "an empty name leaves the resource";
}

}  // namespace
}  // namespace rh::testing_abilities
