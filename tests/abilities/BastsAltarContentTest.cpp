#include <gtest/gtest.h>

#include "abilities/BastsAltarContent.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"
#include "shell/ItemsSelectorMulti.h"
#include "village/BuildingShapeController.h"

namespace rh::testing_abilities {
namespace {

class AltarPopup : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

// A 3 x 3 grid to draw on with 4 cells to choose: Draw is pressable with exactly 4 on; cell k
// is segment [k mod 3][k div 3]; the drawing becomes the shape's blueprint through a command,
// and its undo brings the empty shape and the drawing back.
TEST_F(AltarPopup, DrawsTheBlueprintRowByRow) {
    BuildingController& b = Working("Building_Altar");
    auto& content = ContentOf<BastsAltarContent>(b);
    ASSERT_TRUE(b.IsBlueprintEmpty());
    ASSERT_TRUE(OpenPopup(b));
    ASSERT_TRUE(content.IsWorking());
    const auto cells = content.BlueprintDrawing->ItemsAll();
    ASSERT_EQ(cells.size(), 9u);
    ASSERT_EQ(content.BlueprintDrawing->SelectedItemsMax, 4);
    for (int k : {0, 1, 5}) cells[static_cast<std::size_t>(k)]->Toggle->SetIsOn(true);
    EXPECT_FALSE(content.ButtonGenerateBlueprint->IsInteractable()) << "3 of 4";
    cells[8]->Toggle->SetIsOn(true);
    EXPECT_TRUE(content.ButtonGenerateBlueprint->IsInteractable());
    EXPECT_FALSE(cells[2]->Toggle->IsInteractable()) << "no fifth cell";
    const ShapeSegments drawn = content.DrawnSegments();
    EXPECT_TRUE(drawn[0][0] && drawn[1][0] && drawn[2][1] && drawn[2][2]);
    int on = 0;
    for (const auto& column : drawn)
        for (bool s : column) on += s ? 1 : 0;
    EXPECT_EQ(on, 4);

    content.ButtonGenerateBlueprint->Click();
    Settle();
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
    EXPECT_FALSE(b.IsBlueprintEmpty());
    EXPECT_EQ(b.RetrieveBuildingShapeController()->CurrentBlueprint(), drawn);
    EXPECT_FALSE(content.IsWorking());
    EmpireOf(engine).CommandUndo();
    EXPECT_TRUE(b.IsBlueprintEmpty());
    EXPECT_TRUE(content.IsWorking());
}

}  // namespace
}  // namespace rh::testing_abilities
