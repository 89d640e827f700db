/*
 * Checks a drawn blueprint from its flat list of cells to the shape it makes on a building. The
 * command is given through the empire, and the cases then follow the shape through undo, saving,
 * restoring and dragging onto the board. Blueprints are compared as segment arrays, and segment
 * placement as lists of local positions. The state before a command is copied first, because the
 * command replaces the shape's segments.
 */
#include <gtest/gtest.h>

#include "village/CommandBlueprintSet.h"
#include "village/CommandShapeBuild.h"
#include "village/ShapeFixture.h"

namespace rh::testing_shapes {
namespace {

using BlueprintCommandsTest = ShapeFixture;

// Copies the coordinates in segment order, so the result stays valid after the segments are
// replaced, and two results match only if their order matches too.
std::vector<std::vector<float>> Positions(const BuildingShape& shape) {
    std::vector<std::vector<float>> out;
    for (const BuildingShapeSegment* s : shape.Segments) {
        const Vec3 p = s->Object().localPosition;
        out.push_back({p.x, p.y, p.z});
    }
    return out;
}

// The size check returns from this helper on a mismatch, which keeps the loop from indexing past
// the end of `b`. Coordinates may differ by up to 0.0001.
void ExpectNear(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[i][k], b[i][k], 1e-4f) << "segment " << i;
}

TEST(CommandBlueprintSet, ADrawingIsReadRowByRow) {
    // Width 3: items 0..5 are (0,0) (1,0) (2,0) (0,1) (1,1) (2,1).
    const ShapeSegments s = CommandBlueprintSet::FromDrawing({true, false, false, false, true, true}, 3);
    // The array is indexed by column, then row. With width 3, item 5 is column 5 % 3 = 2 and row 5
    // / 3 = 1, so it lands in s[2][1].
    EXPECT_TRUE(s[0][0]);
    EXPECT_TRUE(s[1][1]);
    EXPECT_TRUE(s[2][1]);
    EXPECT_FALSE(s[1][0]);
    EXPECT_FALSE(s[0][1]);
    const CommandBlueprintSet command(3, s);
    EXPECT_EQ(command.Segments(), s) << "the saved columns read back as the array";
}

// A drawn blueprint replaces the shape's segments, counts the drawing building as used and is
// undone back to the scheme's; a restored building shows the drawn blueprint at its saved
// positions although the scheme asset still holds the default, and saves the same again.
TEST_F(BlueprintCommandsTest, DrawnBlueprintIsUndoneAndRestoredFromTheBuildingRecord) {
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino", {2.6f, -2.2f, 0.0f}, "Drawn");
    BuildingController& building = BuildingOf(shape);
    const ShapeSegments domino = shape.CurrentBlueprint();
    const auto defaultPositions = Positions(*shape.Shape);
    const ShapeSegments tee = SegmentsOf({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    // Counts from before the first command: one after the drawing, two once it has been undone.
    EventCounter& changed = Count("OnBlueprintChangedEvent");

    EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape.ID(), tee));
    ASSERT_EQ(shape.Shape->Segments.size(), 4u);
    EXPECT_EQ(shape.CurrentBlueprint(), tee);
    EXPECT_TRUE(building.IsUsed()) << "the drawing building counts as used";
    EXPECT_EQ(changed.count, 1);
    const std::string drawnRecord = BuildingsJson({&building});
    const auto drawnPositions = Positions(*shape.Shape);

    BuildingShapeController& fresh = MakeBuilding("BuildingShape_Domino", {-2.6f, -2.2f, 0.0f}, "Fresh");
    ASSERT_EQ(fresh.CurrentBlueprint(), domino);
    BuildingOf(fresh).RestoreBuilding(building.GenerateSaveDataBuilding());
    EXPECT_EQ(fresh.CurrentBlueprint(), tee);
    // Restored positions must be exactly equal, while those after the undo below are compared with
    // a tolerance.
    EXPECT_EQ(Positions(*fresh.Shape), drawnPositions);
    EXPECT_EQ(fresh.ParentBuilding, &BuildingOf(fresh));
    EXPECT_EQ(BuildingsJson({&BuildingOf(fresh)}), drawnRecord) << "save, restore, save: the same record";
    Tick();
    EXPECT_EQ(BuildingsJson({&BuildingOf(fresh)}), drawnRecord) << "its start changes nothing";

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(shape.CurrentBlueprint(), domino);
    ExpectNear(Positions(*shape.Shape), defaultPositions);
    EXPECT_FALSE(building.IsUsed());
    EXPECT_EQ(changed.count, 2);
}

TEST_F(BlueprintCommandsTest, UndoingASecondDrawingGivesBackTheFirst) {
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    const ShapeSegments line = SegmentsOf({{0, 0}, {1, 0}, {2, 0}});
    EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape.ID(), line));
    // Ending the round leaves the second drawing as the only one the undo below can take back, so
    // the expected result is the line of three.
    ASSERT_TRUE(NextRound());  // the first drawing can no longer be undone
    EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape.ID(), SegmentsOf({{0, 0}})));
    ASSERT_EQ(shape.Shape->Segments.size(), 1u);
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(shape.CurrentBlueprint(), line) << "not the scheme's domino";
    EXPECT_TRUE(shape.IsBlueprintDrawn());
}

TEST_F(BlueprintCommandsTest, ADrawnBlueprintIsWhatTheDragBuilds) {
    Plenty();
    CrossOffUpTo(2, 0);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape.ID(), SegmentsOf({{0, 0}, {1, 0}, {2, 0}})));
    Tick();
    DragFirstSegmentTo(shape, Cell(0, 0));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(Cell(c, 0).IsShapeBuilt) << c;
    // The cast to a reference throws if the newest command is of another type, which fails the
    // test. The ids are compared in order, so the boxes must be listed from column 0 to column 2.
    const auto& last = dynamic_cast<const CommandShapeBuild&>(*Empire()->Commands().Commands().back());
    EXPECT_EQ(last.constructionBoxIds,
              (std::vector<std::int32_t>{Cell(0, 0).ID(), Cell(1, 0).ID(), Cell(2, 0).ID()}));
}

}  // namespace
}  // namespace rh::testing_shapes
