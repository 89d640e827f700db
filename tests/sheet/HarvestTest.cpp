/*
 * Plays harvests in a started game and checks what they change and what an undo brings back.
 * Building a bridge unlocks its field, whose boxes then become eligible if a peon or a
 * free-harvest modifier can pay. A tap on a box gives a command to the empire's stack, which
 * changes the treasury and the box, raises events and saves the game. Tests set the peons after
 * unlocking the field, because the unlocking spends them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sheet/CommandHarvest.h"
#include "platform/render/Camera.h"
#include "sheet/SheetFixture.h"

namespace rh::testing_sheet {
namespace {

class HarvestTest : public SheetFixture {
protected:
    /// Bridge 0 built (ConstructionBox_00 costs one peon), so the wood field is unlocked.
    void UnlockWood() {
        // The one peon goes into the construction box, so the stock is empty again when this
        // helper returns.
        PeonsSet(1);
        ASSERT_TRUE(CrossOff("ConstructionBox_00"));
        ASSERT_TRUE(Field("FieldWood").IsUnlocked());
    }
};

TEST_F(HarvestTest, BridgeUnlocksItsFieldAndItsUndoLocksItAgain) {
    // Five peons rule out a lack of workers as the reason for the refusals below.
    PeonsSet(5);
    HarvestingBox& box = Harvesting("FieldWood", 0);
    EXPECT_FALSE(Field("FieldWood").IsUnlocked());
    EXPECT_FALSE(box.IsEgible()) << "a locked field's box is not eligible, even with peons to spare";
    EXPECT_FALSE(box.TapAction());
    // The command is validated apart from the box's tap, so the lock also holds for a command made
    // without a tap.
    EXPECT_FALSE(Valid(CommandHarvest(box.ID())));

    EventCounter& fieldChanges = Count("OnFieldStatusChangeEvent");
    ASSERT_TRUE(CrossOff("ConstructionBox_00"));
    EXPECT_TRUE(Bridge(0).isBuilt());
    EXPECT_TRUE(Field("FieldWood").IsUnlocked());
    EXPECT_FALSE(Field("FieldStone").IsUnlocked());
    EXPECT_EQ(fieldChanges.count, 1);
    EXPECT_TRUE(box.IsEgible());

    // One payment built the bridge, so one undo takes back the bridge and the field's unlocking
    // with it.
    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(Bridge(0).isBuilt());
    EXPECT_FALSE(Field("FieldWood").IsUnlocked());
    EXPECT_EQ(fieldChanges.count, 2);
    EXPECT_FALSE(box.IsEgible());
}

TEST_F(HarvestTest, RoadOfAHarvestAndItsUndo) {
    UnlockWood();
    // One peon is left after the harvest, so the box turns ineligible through its use and not for
    // want of workers.
    PeonsSet(2);
    HarvestingBox& box = Harvesting("FieldWood", 2);  // two wood
    ASSERT_EQ(box.ResourcesContainer().Quantity, 2);
    ASSERT_TRUE(box.IsEgible());
    // The counters start after UnlockWood, so the construction box's payment is not among the
    // counted uses.
    EventCounter& uses = Count("OnSheetElementUseEvent");
    EventCounter& harvests = Count("OnHarvestEvent");
    EventCounter& revokes = Count("OnHarvestRevokeEvent");
    const std::string before = TreasuryJson();
    const std::size_t stack = Empire()->Commands().Commands().size();

    ASSERT_TRUE(box.TapAction());
    EXPECT_EQ(Treasury().ResourceQuantity(R("Wood")), 2);
    EXPECT_EQ(Treasury().Peons(), 1);
    EXPECT_EQ(box.UsageCounter(), 1);
    EXPECT_EQ(box.UsageInTurnCounter(), 1);
    EXPECT_EQ(uses.count, 1);
    EXPECT_EQ(harvests.count, 1);
    EXPECT_EQ(harvests.lastSender, &box.Object());
    EXPECT_FALSE(box.IsEgible()) << "a harvested box refreshes to not eligible";
    EXPECT_EQ(Empire()->Commands().Commands().size(), stack + 1);
    std::string saved = SavedText();
    EXPECT_NE(saved.find("CommandHarvest"), std::string::npos) << "the game is saved with the command";
    // The stored record is compared with the running game's, so a save made before the command had
    // finished its changes would fail here.
    EXPECT_EQ(saved, SaveJson());

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(TreasuryJson(), before) << "the treasury snapshot comes back exactly";
    EXPECT_EQ(box.UsageCounter(), 0);
    EXPECT_EQ(box.UsageInTurnCounter(), 0);
    EXPECT_EQ(revokes.count, 1);
    EXPECT_TRUE(box.IsEgible());
    saved = SavedText();
    EXPECT_EQ(saved.find("CommandHarvest"), std::string::npos) << "the undo is saved";
    EXPECT_EQ(saved, SaveJson());
}

TEST_F(HarvestTest, HarvestForFreeThroughTheModifiersSpendsNoPeons) {
    UnlockWood();
    PeonsSet(0);
    HarvestingBox& box = Harvesting("FieldWood", 0);
    EXPECT_FALSE(box.IsEgible());
    EXPECT_FALSE(Valid(CommandHarvest(box.ID())));
    EXPECT_FALSE(box.TapAction());

    Empire()->Modifiers->HarvestForFreeSet(R("Wood"));
    // The refresh lets the boxes take the new modifier into account before their eligibility is
    // read.
    Empire()->RefreshNow();
    EXPECT_TRUE(box.IsEgible());
    EXPECT_TRUE(Valid(CommandHarvest(box.ID())));
    ASSERT_TRUE(box.TapAction());
    EXPECT_EQ(Treasury().ResourceQuantity(R("Wood")), 1);
    EXPECT_EQ(Treasury().Peons(), 0);
    EXPECT_TRUE(Empire()->Modifiers->HarvestForFreeTest(R("Wood"))) << "the test consumes nothing";
    // The free harvest of another resource does not open a wood box's neighbours elsewhere.
    EXPECT_FALSE(Harvesting("FieldStone", 0).IsEgible());

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(Treasury().ResourceQuantity(R("Wood")), 0);
    EXPECT_TRUE(Empire()->Modifiers->HarvestForFreeTest(R("Wood"))) << "undo leaves the modifiers alone";
}

TEST_F(HarvestTest, FullyHarvestedEventOncePerCompletionAndClearedByUndo) {
    UnlockWood();
    // One peon for each of the field's six boxes, so the last harvest uses up the stock.
    PeonsSet(6);
    EventCounter& full = Count("OnFieldFullyHarvestedEvent");
    FieldController& field = Field("FieldWood");
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(Harvesting("FieldWood", k).TapAction()) << k;
        // The field counts as full after the sixth harvest (k = 5) and not before.
        EXPECT_EQ(field.IsFullyHarvested(), k == 5);
    }
    EXPECT_EQ(full.count, 1);
    EXPECT_EQ(full.lastSender, &field.Object());
    EXPECT_EQ(Treasury().ResourceQuantity(R("Wood")), 9);
    EXPECT_FALSE(Harvesting("FieldWood", 0).TapAction()) << "a used box gives no second harvest";

    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(field.IsFullyHarvested());
    EXPECT_EQ(full.count, 1) << "clearing raises nothing";
    // The undo returned the peon of the sixth harvest, and that peon pays for this one. Completing
    // the field again raises the event again, so the count goes to 2.
    ASSERT_TRUE(Harvesting("FieldWood", 5).TapAction());
    EXPECT_TRUE(field.IsFullyHarvested());
    EXPECT_EQ(full.count, 2);
}

TEST_F(HarvestTest, TapsReachBoxesOnlyInTheEmpireExpandingStage) {
    UnlockWood();
    PeonsSet(1);
    HarvestingBox& box = Harvesting("FieldWood", 0);
    Camera* camera = Camera::FindFor(box.Object());
    ASSERT_NE(camera, nullptr);
    camera->screenSize = {1080.0f, 1920.0f};
    // The tap goes to the box's own place on the screen, which needs the screen size set above to
    // be turned into pixels.
    const Vec2 screen = camera->WorldToScreen(box.Object().WorldPosition());
    touch.PressDown(1, screen);
    touch.PressUp(1, screen);
    // The press and release are queued first, and this frame delivers them as a tap.
    Tick();
    EXPECT_EQ(box.UsageCounter(), 1) << "a tap on an eligible box harvests it";
    // The undo brings the usage back to 0, so the zero at the end of the test means that the
    // second tap did nothing.
    EmpireOf(engine).CommandUndo();

    // Eligible without peons (so the turn ends without asking), then out of the stage.
    PeonsSet(0);
    Empire()->Modifiers->HarvestForFreeSet(R("Wood"));
    Empire()->RefreshNow();
    ASSERT_TRUE(box.IsEgible());
    Empire()->RoundNext();
    Tick();
    // The second tap proves something only if the stage has really changed, so that is asserted
    // first.
    ASSERT_NE(Empire()->Stage(), EmpireStage::EmpireExpanding);
    touch.PressDown(2, screen);
    touch.PressUp(2, screen);
    Tick();
    EXPECT_EQ(box.UsageCounter(), 0);
}

}  // namespace
}  // namespace rh::testing_sheet
