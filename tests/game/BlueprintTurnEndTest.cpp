#include <gtest/gtest.h>

#include "village/ShapeFixture.h"

namespace rh::testing_shapes {
namespace {

// The turn end asks about blueprints exactly when one could still be placed: a building's
// shape fits somewhere on the crossed-off boxes and no blueprint was used this round.
class BlueprintTurnEndTest : public ShapeFixture {
protected:
    Popup* BlueprintPopup() {
        Popup* popup = PopupsManager::ActivePopupIn(engine);
        return popup && popup->IsVisible() && &popup->Object() == PopupsManager::Instance(engine)->TurnEndConfirmationPopupBlueprint
                   ? popup
                   : nullptr;
    }
    /// Ends the turn (no general peons left, so only the blueprint question may come) and
    /// plays a second; the blueprint popup, if it showed.
    Popup* AskTurnEnd() {
        PeonsSet(0);
        Empire()->RoundNext();
        Tick(30);
        return BlueprintPopup();
    }
};

TEST_F(BlueprintTurnEndTest, AsksOnlyWhileABlueprintFitsAndYesEndsTheTurn) {
    MakeBuilding("BuildingShape_Domino");
    EXPECT_FALSE(Empire()->BlueprintsUsagePossibilityTest()) << "no box crossed off: nothing fits";
    Plenty();
    CrossOffUpTo(1, 0);
    ASSERT_TRUE(Empire()->BlueprintsUsagePossibilityTest());

    Popup* popup = AskTurnEnd();
    ASSERT_NE(popup, nullptr);
    popup->ButtonNo->Click();
    Tick(30);
    EXPECT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding) << "no: the player goes on expanding";
    EXPECT_FALSE(Empire()->StageIsDone());

    const std::int32_t round = game->Round();
    popup = AskTurnEnd();
    ASSERT_NE(popup, nullptr);
    popup->ButtonYes->Click();
    for (int i = 0; i < 600 && game->Round() == round; ++i) Tick();
    EXPECT_EQ(game->Round(), round + 1) << "yes ends the turn";
}

TEST_F(BlueprintTurnEndTest, NoQuestionOnceABlueprintIsUsedOrWhenNoneFits) {
    Plenty();
    CrossOffUpTo(1, 0);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    MakeBuilding("BuildingShape_I3", {-2.6f, -2.2f, 0.0f}, "Other");
    DragFirstSegmentTo(shape, Cell(0, 0));
    ASSERT_EQ(Treasury().BlueprintsUsed(), 1);
    EXPECT_FALSE(Empire()->BlueprintsUsagePossibilityTest());
    const std::int32_t round = game->Round();
    EXPECT_EQ(AskTurnEnd(), nullptr);
    EXPECT_TRUE(Empire()->StageIsDone() || game->Round() == round + 1 || Empire()->Stage() != EmpireStage::EmpireExpanding)
        << "the turn ends at once";

    // Next round: the used one-use domino is offered no more and the three-cell line does not
    // fit the two crossed-off boxes left free.
    for (int i = 0; i < 600 && game->Round() == round; ++i) Tick();
    ASSERT_TRUE(ReachExpanding());
    EXPECT_FALSE(Empire()->BlueprintsUsagePossibilityTest());
    EXPECT_EQ(AskTurnEnd(), nullptr);
}

}  // namespace
}  // namespace rh::testing_shapes
