/*
 * Exercises the construction sheet of a started game: crossing boxes off, the bridges and victory
 * points that follow from it, undo, where building shapes fit, and finger taps. A test first fills
 * the empty stock that the fixture leaves, then crosses boxes off from the left, because a box
 * becomes available when its left neighbour is crossed off. Payments land on the empire's command
 * stack, so the order of crossing decides what a later undo takes back. In names such as
 * ConstructionBox_12 the first digit is the row and the second the column, while grid cells are
 * written (column, row).
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "sheet/CommandConstructionSpend.h"
#include "sheet/Grid2d.h"
#include "sheet/SheetFixture.h"
#include "sheet/ShapeFitMap.h"
#include "sheet/ShapeSegments.h"

namespace rh::testing_sheet {
namespace {

class ConstructionsTest : public SheetFixture {
protected:
    // Stocks enough peons and goods that cost does not decide the outcome: when a box refuses a
    // payment afterwards, availability or an earlier payment is the reason.
    void Plenty() {
        PeonsSet(30);
        for (const char* r : {"Wood", "Stone", "Apple", "Gold"}) Gain(r, 12);
    }
    // Presses and releases a new finger at the point where the sheet's camera shows the world
    // position, then runs one frame so that the game handles the tap. The screen size is set first
    // because the conversion to screen coordinates depends on it. A missing camera ends this
    // helper but not the calling test.
    void Tap(Vec3 world) {
        Camera* camera = Camera::FindFor(Sheet().Object());
        ASSERT_NE(camera, nullptr);
        camera->screenSize = {1080.0f, 1920.0f};
        const Vec2 screen = camera->WorldToScreen(world);
        touch.PressDown(++finger, screen);
        touch.PressUp(finger, screen);
        Tick();
    }
    // Raised before the press and reused for the release, so the two belong together and
    // successive taps have different ids: 1, 2, 3 and so on.
    std::int64_t finger = 0;
};

TEST_F(ConstructionsTest, RowIsCrossedOffLeftToRightAndUndoTakesBackPointsAndAvailability) {
    Plenty();
    ConstructionBox& first = Box("ConstructionBox_10");
    ConstructionBox& second = Box("ConstructionBox_11");
    ConstructionBox& third = Box("ConstructionBox_12");
    EXPECT_TRUE(first.IsAvailable()) << "column 0 is available from the start";
    EXPECT_FALSE(second.IsAvailable());
    EXPECT_FALSE(Inner("ConstructionBox_11", 0).IsEgible()) << "affordable, but its box is not available";
    EXPECT_FALSE(Inner("ConstructionBox_11", 0).TapAction());

    // The counter has to be registered before the first crossing, or the single event expected
    // below would be missed.
    EventCounter& changes = Count("OnConstructionStatusChangeEvent");
    const std::int32_t vp = Treasury().VictoryPoints();
    ASSERT_TRUE(CrossOff("ConstructionBox_10"));
    EXPECT_EQ(Treasury().VictoryPoints(), vp + first.VictoryPoints);
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(second.IsAvailable());
    EXPECT_FALSE(third.IsAvailable());

    ASSERT_TRUE(CrossOff("ConstructionBox_11"));
    const std::int32_t afterTwo = Treasury().VictoryPoints();
    EXPECT_EQ(afterTwo, vp + first.VictoryPoints + second.VictoryPoints);
    ASSERT_EQ(third.InnerBoxes().size(), 2u);
    // This box needs two payments. The first one must leave the points untouched, since they are
    // granted for the whole box and not per inner box.
    ASSERT_TRUE(Inner("ConstructionBox_12", 0).TapAction());
    EXPECT_FALSE(third.IsCrossedOff()) << "one of two inner boxes paid";
    EXPECT_EQ(Treasury().VictoryPoints(), afterTwo);
    ASSERT_TRUE(Inner("ConstructionBox_12", 1).TapAction());
    EXPECT_TRUE(third.IsCrossedOff());
    // Giving the command directly goes past the tap action, so the refusal must come from the
    // command's own validation. It must also leave nothing on the stack, because the undo count
    // below includes just the accepted payments.
    EXPECT_FALSE(Empire()->Commands().Give(std::make_unique<CommandConstructionSpend>(Inner("ConstructionBox_12", 1).ID())))
        << "a paid inner box is not paid twice";

    EXPECT_FALSE(EmpireOf(engine).ConstructionRowCompletionTest(1));
    ASSERT_TRUE(CrossOff("ConstructionBox_13"));
    ASSERT_TRUE(CrossOff("ConstructionBox_14"));
    EXPECT_TRUE(EmpireOf(engine).ConstructionRowCompletionTest(1));
    EXPECT_FALSE(EmpireOf(engine).ConstructionRowCompletionTest(0));

    // Undo back to the second box's payment, newest first.
    for (int k = 0; k < 2 + 2 + 2; ++k) EmpireOf(engine).CommandUndo();
    // The six undos removed the two payments each of boxes 14, 13 and 12. Box 11 is still crossed
    // off, which is why box 12 is empty again but remains available.
    EXPECT_FALSE(EmpireOf(engine).ConstructionRowCompletionTest(1));
    EXPECT_FALSE(third.IsCrossedOff());
    EXPECT_TRUE(third.IsAvailable());
    EmpireOf(engine).CommandUndo();  // the second box's only payment
    EXPECT_FALSE(second.IsCrossedOff());
    EXPECT_EQ(second.UsageCounter(), 0);
    EXPECT_EQ(second.UsageInTurnCounter(), 0) << "an undone crossing does not count for the round";
    EXPECT_EQ(Treasury().VictoryPoints(), vp + first.VictoryPoints);
    EXPECT_FALSE(third.IsAvailable());
    EXPECT_TRUE(second.IsAvailable());

    // Crossing it again grants the points again, once.
    ASSERT_TRUE(CrossOff("ConstructionBox_11"));
    // Returning to exactly the earlier total shows that the undo removed the full grant; a
    // leftover would make the sum higher here.
    EXPECT_EQ(Treasury().VictoryPoints(), afterTwo);
    EXPECT_EQ(second.UsageInTurnCounter(), 1);
}

TEST_F(ConstructionsTest, BridgeFollowsItsLinkedBoxesAndUnlocksItsField) {
    Plenty();
    BridgeController& bridge = Bridge(1);  // linked to ConstructionBox_01 and ConstructionBox_11
    ASSERT_EQ(bridge.LinkedBoxes.size(), 2u);
    EventCounter& bridgeChanges = Count("OnBridgeStatusChangeEvent");
    // One step of the bridge's progress: the box to cross off first (null for the starting state),
    // the share of linked boxes then used, and the sprite expected. The sprite points at the
    // bridge's own string.
    struct Case {
        const char* cross;
        float usage;
        const std::string* sprite;
    };
    // With two linked boxes the share goes 0/2, 1/2, 2/2. The steps build on one another, so their
    // order matters.
    const std::vector<Case> cases = {
        {nullptr, 0.0f, &bridge.UnbuiltSprite2},
        {"ConstructionBox_01", 0.5f, &bridge.UnbuiltSprite1},
        {"ConstructionBox_11", 1.0f, &bridge.BuiltSprite},
    };
    // Boxes 01 and 11 stand in column 1, so column 0 of both rows has to be crossed off before the
    // loop can reach them. The event counter is already running and sees what these crossings
    // cause.
    ASSERT_TRUE(CrossOff("ConstructionBox_00"));
    ASSERT_TRUE(CrossOff("ConstructionBox_10"));
    for (const Case& c : cases) {
        if (c.cross) {
            ASSERT_TRUE(CrossOff(c.cross)) << c.cross;
        }
        EXPECT_FLOAT_EQ(bridge.CalculateBoxesUsage(), c.usage);
        EXPECT_EQ(bridge.BridgeRenderer->sprite, *c.sprite);
        EXPECT_EQ(bridge.isBuilt(), c.usage == 1.0f);
        EXPECT_EQ(Field("FieldStone").IsUnlocked(), c.usage == 1.0f);
    }
    EXPECT_EQ(bridgeChanges.count, 2) << "bridge 0 once (by ConstructionBox_00), bridge 1 once";
    // The last sender being this bridge shows that the second of the two events was its own.
    EXPECT_EQ(bridgeChanges.lastSender, &bridge.Object());
    EXPECT_TRUE(Harvesting("FieldStone", 0).IsEgible());
    EXPECT_FALSE(EmpireOf(engine).BridgesCompletionTest());
}

TEST_F(ConstructionsTest, BlueprintFitsOnlyOnCrossedOffBoxesWithoutAShape) {
    Plenty();
    // Builds a shape from (x, y) pairs, x being the column and the first index of the array;
    // swapping them would turn the vertical pair into the horizontal one.
    auto scheme = [](std::vector<std::pair<int, int>> segments) {
        ShapeSegments s{};
        for (auto [x, y] : segments) s[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
        return s;
    };
    const ShapeSegments single = scheme({{0, 0}});
    const ShapeSegments corner = scheme({{4, 4}});
    const ShapeSegments vertical = scheme({{0, 0}, {0, 1}});
    const ShapeSegments horizontal = scheme({{0, 0}, {1, 0}});
    ConstructionsController& sheet = Sheet();

    EXPECT_FALSE(sheet.BlueprintTestIfFitsAnywhere(ShapeSegments{})) << "an empty scheme never fits";
    EXPECT_FALSE(sheet.BlueprintTestIfFitsAnywhere(single)) << "nothing crossed off yet";
    ASSERT_TRUE(CrossOff("ConstructionBox_00"));
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(single));
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(corner)) << "offset -4 reaches cell (0, 0)";
    EXPECT_TRUE(sheet.BlueprintTestFitsAt(corner, -4, -4));
    EXPECT_FALSE(sheet.BlueprintTestIfFitsAnywhere(vertical));
    ASSERT_TRUE(CrossOff("ConstructionBox_10"));  // cell (0, 1): the row below
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(vertical));
    // Row 0 and row 1 have just their column 0 crossed off, so no two neighbours in a row exist
    // until box 01 follows.
    EXPECT_FALSE(sheet.BlueprintTestIfFitsAnywhere(horizontal));
    ASSERT_TRUE(CrossOff("ConstructionBox_01"));
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(horizontal));

    Box("ConstructionBox_00").ShapeBuild();
    // Cells (0, 1) and (1, 0) are still free, but they share no column, so the vertical pair has
    // no place while a single cell does.
    EXPECT_FALSE(sheet.BlueprintTestIfFitsAnywhere(vertical)) << "a shape stands on (0, 0)";
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(single));
    Box("ConstructionBox_00").ShapeFlush();
    EXPECT_TRUE(sheet.BlueprintTestIfFitsAnywhere(vertical));
    EXPECT_TRUE(Empire()->BlueprintsUsagePossibilityTest()) << "the sawmill's two-cell shape fits the crossed-off pair";
}

// The fit map answers every fit question as the boxes' own test does, offsets in scan order,
// over every blueprint of a 3 x 3 corner and some placed deeper in the 5 x 5 array.
TEST_F(ConstructionsTest, FitMapAnswersAsTheBoxesOwnTest) {
    // More than Plenty gives, because eleven boxes (4 + 2 + 5) are crossed off here and some take
    // several payments.
    PeonsSet(80);
    for (const char* r : {"Wood", "Stone", "Apple", "Gold"}) Gain(r, 40);
    ConstructionsController& sheet = Sheet();
    EXPECT_TRUE(ShapeFitMap(sheet).Empty()) << "nothing crossed off yet";
    const GridCells cells = sheet.Grid->Cells();
    // Rows crossed off to different lengths, and a shape standing on one crossed-off box.
    const int lengths[] = {4, 2, 5};
    for (int row = 0; row < 3 && row < cells.y; ++row)
        for (int column = 0; column < lengths[row] && column < cells.x; ++column)
            ASSERT_TRUE(CrossOff(sheet.BoxAt(column, row)->Object().Name())) << column << "," << row;
    sheet.BoxAt(1, 0)->ShapeBuild();

    std::vector<ShapeSegments> schemes;
    // Runs through all 512 subsets of nine cells. Bit k stands for cell (k / 3, k % 3), so bit 5
    // is (1, 2), and bits 0 gives the empty scheme.
    for (int bits = 0; bits < 512; ++bits) {
        ShapeSegments s{};
        for (int k = 0; k < 9; ++k)
            if (bits & (1 << k)) s[static_cast<std::size_t>(k / 3)][static_cast<std::size_t>(k % 3)] = true;
        schemes.push_back(s);
        ShapeSegments deeper{};  // the same cells moved to (2, 2)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                deeper[static_cast<std::size_t>(x + 2)][static_cast<std::size_t>(y + 2)] =
                    s[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        // Picks 1, 38, 75 and so on up to 482, which adds 14 moved schemes; the empty one is not
        // among them.
        if (bits % 37 == 1) schemes.push_back(deeper);
    }
    // The shipped sheet, then the same boxes read as a sheet wider than a row mask (the map's
    // other representation): box i at column i / 2, row i % 2.
    const GridCells shipped = cells;
    for (const GridCells layout : {shipped, GridCells{70, 2}}) {
        sheet.Grid->SetCells(layout);
        // Built after the layout is set, so that the map and the box-by-box test describe the same
        // grid.
        const ShapeFitMap map(sheet);
        EXPECT_FALSE(map.Empty());
        int fitting = 0;
        for (const ShapeSegments& s : schemes) {
            std::vector<ShapeFitMap::Offset> plain;
            // Offsets start at -4 so that a cell in the last array slot can still reach column or
            // row 0. Rows form the outer loop because the lists are compared element by element,
            // order included.
            for (int oy = -(kShapeSegmentsSize - 1); oy < layout.y; ++oy) {
                for (int ox = -(kShapeSegmentsSize - 1); ox < layout.x; ++ox) {
                    const bool fits = sheet.BlueprintTestFitsAt(s, ox, oy);
                    ASSERT_EQ(map.FitsAt(s, ox, oy), fits)
                        << ox << "," << oy << " on " << layout.x << " columns";
                    if (fits) plain.push_back({ox, oy});
                }
            }
            const bool empty = s == ShapeSegments{};
            if (empty) plain.clear();  // every offset takes an empty scheme; the scan lists none
            ASSERT_EQ(map.Offsets(s), plain) << layout.x << " columns";
            ASSERT_EQ(sheet.BlueprintTestIfFitsAnywhere(s), !plain.empty()) << layout.x << " columns";
            fitting += plain.empty() ? 0 : 1;
        }
        // Without this check, a map and a box test that both refused everything would agree and
        // pass.
        EXPECT_GT(fitting, layout == shipped ? 20 : 0)
            << "the table must hold fitting schemes, not only misses";
    }
    sheet.Grid->SetCells(shipped);
}

TEST_F(ConstructionsTest, TapEnlargesABoxThenPaysTheInnerBoxUnderTheFinger) {
    Plenty();
    ASSERT_TRUE(CrossOff("ConstructionBox_10"));
    ASSERT_TRUE(CrossOff("ConstructionBox_11"));
    ConstructionBox& box = Box("ConstructionBox_12");
    ASSERT_FALSE(box.IsAutoUse);
    // A copy taken before any tap, because enlarging changes the scale of the object itself.
    const Vec3 scale = box.Object().localScale;

    Tap(Inner("ConstructionBox_12", 0).Object().WorldPosition());
    EXPECT_TRUE(box.IsEnlarged);
    EXPECT_FALSE(Inner("ConstructionBox_12", 0).IsUsed()) << "the first tap only enlarges";
    EXPECT_TRUE(EmpireOf(engine).IsAnyConstructionBoxEnlarged());
    Tap(Box("ConstructionBox_00").Object().WorldPosition());
    EXPECT_FALSE(Box("ConstructionBox_00").IsEnlarged) << "another box ignores taps while one is enlarged";
    EXPECT_FALSE(box.IsEnlarged) << "a tap outside returns the box to normal size";

    Tap(box.Object().WorldPosition());
    ASSERT_TRUE(box.IsEnlarged);
    // The position is read after the box has been enlarged, since the inner box moves with its
    // parent's scale. Inner box 1 is paid while inner box 0 is still open, so their order is free.
    Tap(Inner("ConstructionBox_12", 1).Object().WorldPosition());
    EXPECT_TRUE(Inner("ConstructionBox_12", 1).IsUsed());
    EXPECT_FALSE(box.IsEnlarged);
    EXPECT_EQ(box.Object().localScale.x, scale.x);

    Tap(box.Object().WorldPosition());
    ASSERT_TRUE(box.IsEnlarged);
    // A single undo has two effects here: it shrinks the box and takes back the payment made
    // before the box was enlarged again.
    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(box.IsEnlarged) << "an undo shrinks the enlarged box first";
    EXPECT_FALSE(Inner("ConstructionBox_12", 1).IsUsed());
}

}  // namespace
}  // namespace rh::testing_sheet
