#include <gtest/gtest.h>

#include "abilities/AbilityActLog.h"
#include "abilities/AbilityFixture.h"
#include "sheet/ConstructionBox.h"
#include "sheet/FieldController.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"

namespace rh::testing_abilities {
namespace {

// The shipped fourth set, whose rewards are wired in content to the shared events: the
// catch-up reactions must reach their own building's ability, the per-event ones pay after.
class RewardSetsContent : public AbilityFixture {
protected:
    static constexpr std::int32_t kFourthSet = 3;

    std::int32_t StartingSet() const override { return kFourthSet; }
    /// Pays the building's boxes through their taps; returns the points that gained.
    std::int32_t Build(const std::string& name) {
        BuildingController& b = Building(name);
        const std::int32_t vp = Treasury().VictoryPoints();
        for (BuildingBox* box : b.Boxes()) {
            Plenty();
            if (!box->IsUsed()) {
                EXPECT_TRUE(box->TapAction()) << name;
            }
        }
        EXPECT_TRUE(b.IsBuilt()) << name;
        return Treasury().VictoryPoints() - vp;
    }
    FieldController& HarvestAll(const char* name) {
        FieldController& f = Field(name);
        for (HarvestingBox* box : f.Boxes())
            if (!box->IsUsed()) box->UsageIncrease();
        f.ResourceHarvestedHandle();
        return f;
    }
};

TEST_F(RewardSetsContent, FullFieldsAndImperialSpacesCatchUpOnBuildThenPayAsTheyCome) {
    HarvestAll("FieldWood");
    EXPECT_EQ(Build("Building_Silo"), 1) << "one full field at 1 + level 0";
    std::int32_t vp = Treasury().VictoryPoints();
    HarvestAll("FieldStone");
    EXPECT_EQ(Treasury().VictoryPoints() - vp, 1);

    const std::vector<ConstructionBox*> imperial = EmpireOf(engine).ImperialConstructionBoxes();
    ASSERT_GE(imperial.size(), 2u);
    auto crossOff = [](ConstructionBox& box) {
        for (InnerBox* inner : box.InnerBoxes())
            if (!inner->IsUsed()) inner->UsageIncrease();
        box.StatusRefresh();
    };
    crossOff(*imperial[0]);
    EXPECT_EQ(Build("Building_Citadel"), 1) << "one space crossed off before, at 1 + level 0";
    vp = Treasury().VictoryPoints();
    crossOff(*imperial[1]);
    EXPECT_EQ(Treasury().VictoryPoints() - vp, imperial[1]->VictoryPoints + 1);
}

// The end-of-game rewards are paid once: a game saved during the last round's outro (the
// frame's save holds the points already paid) resumes into that outro without paying again.
TEST_F(RewardSetsContent, AGameSavedInTheLastOutroDoesNotPayItsEndRewardsTwice) {
    Build("Building_Temple");
    BuildingController& temple = Building("Building_Temple");
    temple.LevelPendingUp();
    temple.MakeBuiltWorkingOrApplyLevel();
    ASSERT_EQ(temple.Level(), 1);
    auto acts = [&] {
        const auto& counts = AbilityActLog::Of(engine).Counts();
        const auto at = counts.find("CityOfSacredGroundAbility");
        return at == counts.end() ? std::int64_t{0} : at->second;
    };
    game->RoundsTotal = game->Round() + 1;
    PeonsSet(0);  // no workers left, so the turn ends without asking
    Empire()->RoundNext();
    for (int i = 0; i < 600 && Empire()->Stage() != EmpireStage::Outro; ++i) Tick();
    ASSERT_EQ(Empire()->Stage(), EmpireStage::Outro);
    ASSERT_EQ(acts(), 1);
    const std::int32_t paid = Treasury().VictoryPoints();

    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), game->GenerateSaveData()));
    game->GameExit(false);
    ASSERT_TRUE(game->GameResume());
    ASSERT_NE(Empire(), nullptr);
    EXPECT_EQ(Treasury().VictoryPoints(), paid);
    std::int32_t most = paid;
    for (int i = 0; i < 600 && Empire() && Empire()->Stage() == EmpireStage::Outro; ++i) {
        most = std::max(most, Treasury().VictoryPoints());
        Tick();
    }
    EXPECT_EQ(acts(), 1) << "the resumed outro raises no second end-of-game event";
    EXPECT_EQ(most, paid);
    EXPECT_TRUE(!Empire() || Empire()->Stage() != EmpireStage::Outro) << "the outro still ends";
}

}  // namespace
}  // namespace rh::testing_abilities
