/*
 * Drags building shapes over the sheet with simulated finger events and checks the outcome in the
 * boxes, the treasury, the building, the sounds and the saved state. A test stocks the treasury
 * and crosses off boxes where a drop has to fit, makes a building holding one shape, then moves
 * the shape through the touch layer. A shape goes from Preview to Picked when pressed and back to
 * Preview on release, whether it was built or sent home. The fixture's finger and camera are
 * shared by the helpers and by the tests that send touches directly, so a drag left open must be
 * ended with the same finger.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "treasury/TreasuryController.h"
#include "village/CommandShapeBuild.h"
#include "village/ShapeFixture.h"

namespace rh::testing_shapes {
namespace {

using BuildingShapeControllerTest = ShapeFixture;

// The domino has two segments, so with its first on Cell(0, 0) it covers cells 0 and 1 of row 0,
// the two crossed off here. Cell(2, 0) is the control that must stay unmarked and unbuilt.
TEST_F(BuildingShapeControllerTest, DropOnCrossedOffBoxesBuildsAndUndoTakesItBack) {
    Plenty();
    CrossOffUpTo(1, 0);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    BuildingController& building = BuildingOf(shape);
    ASSERT_TRUE(shape.IsEgible());
    ASSERT_EQ(shape.Shape->Segments.size(), 2u);
    // Picking up changes both position and scale, so the resting values are taken before the drag
    // to compare with after the drop.
    const Vec3 home = shape.Object().WorldPosition();
    const Vec3 restScale = shape.Object().localScale;
    const std::int32_t vp = Treasury().VictoryPoints();
    const std::size_t commands = Empire()->Commands().Commands().size();

    // The finger stays down, because the markers and the Picked mode can be seen only before the
    // release.
    DragFirstSegmentTo(shape, Cell(0, 0), false);
    EXPECT_EQ(shape.Mode, PreviewMode::Picked);
    EXPECT_EQ(shape.Object().localScale.x, 1.0f) << "dragged at the sheet's own size";
    for (int c : {0, 1}) {
        EXPECT_TRUE(Cell(c, 0).IsShapeMarkerVisible) << c;
        EXPECT_TRUE(Cell(c, 0).ShapeMarkerAllSegmentsEgible) << c;
    }
    EXPECT_FALSE(Cell(2, 0).IsShapeMarkerVisible);
    EXPECT_NEAR(shape.Shape->Segments[1]->Object().WorldPosition().x, Cell(1, 0).Object().WorldPosition().x, 1e-4f)
        << "the shape sits on the boxes it covers";

    // Released at the very point where the drag stopped, so the drop is judged on the boxes just
    // seen marked.
    touch.PressUp(finger, camera->WorldToScreen(FingerFor(shape, Cell(0, 0).Object().WorldPosition())));
    Tick(2);
    EXPECT_EQ(LastPlayed(), "blueprint_build");
    EXPECT_TRUE(Cell(0, 0).IsShapeBuilt);
    EXPECT_TRUE(Cell(1, 0).IsShapeBuilt);
    EXPECT_FALSE(Cell(2, 0).IsShapeBuilt);
    EXPECT_EQ(Treasury().BlueprintsUsed(), 1);
    // The build adds a pending level, while Level() stays at 0 until pending levels are applied.
    EXPECT_EQ(building.LevelsPending(), 1);
    EXPECT_EQ(building.Level(), 0);
    EXPECT_EQ(Treasury().VictoryPoints(), vp + shape.VictoryPoints) << "a building without boxes scores the shape";
    ASSERT_GT(shape.VictoryPoints, 0);
    ASSERT_NE(shape.VictoryPointsIcon, nullptr);
    EXPECT_TRUE(shape.VictoryPointsIcon->IsActiveAndEnabled()) << "and its card shows the points";
    // The whole build is one command, which is why a single CommandUndo below must return the
    // boxes, the blueprint, the pending level and the points together.
    EXPECT_EQ(Empire()->Commands().Commands().size(), commands + 1);
    EXPECT_EQ(shape.Mode, PreviewMode::Preview);
    EXPECT_EQ(shape.Object().WorldPosition(), home);
    EXPECT_EQ(shape.Object().localScale, restScale);
    EXPECT_FALSE(AnyMarkerShown());
    EXPECT_FALSE(shape.IsEgible()) << "one-use, and this round's blueprint is used";

    EmpireOf(engine).CommandUndo();
    Tick();
    EXPECT_FALSE(Cell(0, 0).IsShapeBuilt);
    EXPECT_FALSE(Cell(1, 0).IsShapeBuilt);
    EXPECT_EQ(Treasury().BlueprintsUsed(), 0);
    EXPECT_EQ(building.LevelsPending(), 0);
    EXPECT_EQ(Treasury().VictoryPoints(), vp);
    EXPECT_FALSE(shape.IsUsed());
    EXPECT_TRUE(shape.IsEgible());
}

// Drops that do not fit: nothing changes, the shape goes home with the error sound when some
// segment lay over a box and the back sound when none did.
TEST_F(BuildingShapeControllerTest, DropThatDoesNotFitChangesNothing) {
    Plenty();
    CrossOffUpTo(0, 0);
    // Row 1 has just column 0 crossed off, so a domino starting at Cell(0, 1) also lies on Cell(1,
    // 1), which is not.
    CrossOffUpTo(0, 1);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    const Vec3 home = shape.Object().WorldPosition();
    // Taken after the building is made, so that any difference later comes from a drop. Comparing
    // the whole save also catches changes that no other check here names.
    const std::string before = SaveJson();
    const Vec3 leftOfSheet = Cell(0, 0).Object().WorldPosition() - Vec3{1.96f, 0.0f, 0.0f};
    struct Case {
        const char* what;
        Vec3 firstSegment;
        const char* sound;
    } cases[] = {
        {"one segment off the sheet, one over a crossed-off box", leftOfSheet, "blueprint_error"},
        {"both over boxes, one not crossed off", Cell(0, 1).Object().WorldPosition(), "blueprint_error"},
        {"over no box at all", Vec3{-20.0f, -20.0f, 0.0f}, "blueprint_back"},
    };
    // One shape serves all three cases: Drag presses where the shape currently is, so each case
    // relies on the previous refusal having sent it home.
    for (const Case& c : cases) {
        Drag(shape, FingerFor(shape, c.firstSegment));
        EXPECT_EQ(LastPlayed(), c.sound) << c.what;
        EXPECT_EQ(shape.Mode, PreviewMode::Preview) << c.what;
        EXPECT_EQ(shape.Object().WorldPosition(), home) << c.what;
        EXPECT_FALSE(AnyMarkerShown()) << c.what;
        EXPECT_EQ(SaveJson(), before) << c.what;
    }
}

TEST_F(BuildingShapeControllerTest, OneBlueprintPerRoundThenMultiUseShapesComeBack) {
    Plenty();
    CrossOffUpTo(2, 0);
    // The two buildings stand apart because a drag starts with a press at the shape's own
    // position, which must hit the intended shape.
    BuildingShapeController& once = MakeBuilding("BuildingShape_Domino", {-2.6f, -2.2f, 0.0f}, "Once");
    BuildingShapeController& multi = MakeBuilding("BuildingShape_P", {2.6f, -2.2f, 0.0f}, "Multi");
    ASSERT_TRUE(multi.isMultiUse);
    ASSERT_TRUE(once.IsEgible());
    ASSERT_TRUE(multi.IsEgible());

    DragFirstSegmentTo(once, Cell(0, 0));
    ASSERT_TRUE(Cell(0, 0).IsShapeBuilt);
    EXPECT_FALSE(once.IsEgible());
    EXPECT_FALSE(multi.IsEgible()) << "a multi-use shape waits for the next round too";
    // The mode is read with the finger still down. After a release it would be Preview even if the
    // shape had been picked up, and the check would prove nothing.
    DragFirstSegmentTo(multi, Cell(2, 0), false);
    EXPECT_EQ(multi.Mode, PreviewMode::Preview) << "an ineligible shape is not picked up";
    touch.PressUp(finger, {0, 0});
    Tick();

    ASSERT_TRUE(NextRound());
    EXPECT_FALSE(once.IsEgible()) << "a one-use shape stays used";
    EXPECT_TRUE(multi.IsEgible());
}

TEST_F(BuildingShapeControllerTest, ASlideFromElsewhereDoesNotPickAShapeUp) {
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    const Vec2 over = camera->WorldToScreen(shape.Object().WorldPosition());
    // The press lands 400 pixels away from the shape and the finger then slides onto it, so the
    // shape sees a finger over it that did not go down there.
    touch.PressDown(++finger, over + Vec2{0.0f, 400.0f});
    Tick();
    touch.PressMove(finger, over);
    Tick(2);
    EXPECT_EQ(shape.Mode, PreviewMode::Preview);
    touch.PressUp(finger, over);
    Tick();
}

TEST_F(BuildingShapeControllerTest, ADragWhoseFingerIsForgottenGoesHome) {
    Plenty();
    CrossOffUpTo(1, 0);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_Domino");
    const Vec3 home = shape.Object().WorldPosition();
    DragFirstSegmentTo(shape, Cell(0, 0), false);
    ASSERT_EQ(shape.Mode, PreviewMode::Picked);
    // No release follows, so the shape has to notice the lost finger by itself. Both boxes under
    // it are crossed off and would accept a drop, which shows that losing the finger does not
    // count as one.
    touch.ClearFingers();  // as a popup closing does
    Tick(2);
    EXPECT_EQ(shape.Mode, PreviewMode::Preview);
    EXPECT_EQ(shape.Object().WorldPosition(), home);
    EXPECT_FALSE(Cell(0, 0).IsShapeBuilt);
    EXPECT_FALSE(AnyMarkerShown());
}

// While a shape is dragged, the boxes it marks are the ones its segments find one by one
// (each the first construction box under its centre), and the fit shown is theirs: across the
// sheet, off its edges, between cells, and over an enlarged box that overlaps its neighbours
// (on the segments' layers, then on one they leave out).
TEST_F(BuildingShapeControllerTest, DraggedShapeMarksTheBoxesEachSegmentFinds) {
    Plenty();
    CrossOffUpTo(3, 0);
    CrossOffUpTo(1, 1);
    // A built box is still found and marked, but it spoils the fit.
    Cell(1, 0).ShapeBuild();
    Cell(2, 1).Enlarge();
    BuildingShapeController& shape = MakeBuilding("BuildingShape_L3");
    ASSERT_EQ(shape.Shape->Segments.size(), 3u);
    DragFirstSegmentTo(shape, Cell(0, 0), false);
    ASSERT_EQ(shape.Mode, PreviewMode::Picked);

    const Vec3 origin = Cell(0, 0).Object().WorldPosition();
    const Vec3 next = Cell(1, 1).Object().WorldPosition();
    // A diagonal neighbour gives the column and the row spacing at once, signs included.
    const Vec2 pitch{next.x - origin.x, next.y - origin.y};
    // Twice: every segment on every layer, then the enlarged box on a layer the segments leave out.
    for (const bool narrowed : {false, true}) {
        if (narrowed) {
            constexpr int kOtherLayer = 7;
            Cell(2, 1).Object().layer = kOtherLayer;
            for (BuildingShapeSegment* s : shape.Shape->Segments)
                s->CollisionLayerMask = ~(1u << kOtherLayer);
        }
        int marked = 0, fitting = 0;
        // Steps of 0.37 of a cell put most stops between box centres. The walk runs from -1.11 to
        // 5.18 columns and from -1.11 to 3.70 rows, 18 by 14 stops in each pass.
        for (int i = -3; i <= 14; ++i) {
            for (int j = -3; j <= 10; ++j) {
                const Vec3 at{origin.x + pitch.x * 0.37f * static_cast<float>(i),
                              origin.y + pitch.y * 0.37f * static_cast<float>(j), 0.0f};
                touch.PressMove(finger, camera->WorldToScreen(FingerFor(shape, at)));
                Tick();
                ASSERT_EQ(shape.Mode, PreviewMode::Picked);
                // The markers are collected before the shape is moved back below, while they still
                // show what the frame decided.
                std::vector<const ConstructionBox*> shown;
                for (const ConstructionBox* box : Sheet().Boxes)
                    if (box->IsShapeMarkerVisible) shown.push_back(box);
                // Where the frame tested the segments, before it snapped the shape onto its boxes.
                shape.Object().SetWorldPosition(shape.MovingDestPosition);
                std::vector<const ConstructionBox*> found;
                bool fits = true;
                // CollisionTest works from where the segment is now, hence the move just before.
                // One segment without a usable box spoils the fit for good, while two segments
                // finding the same box list it once and may still fit.
                for (const BuildingShapeSegment* s : shape.Shape->Segments) {
                    const ConstructionBox* box = s->CollisionTest();
                    fits = fits && box && box->IsCrossedOff() && !box->IsShapeBuilt;
                    if (box && std::find(found.begin(), found.end(), box) == found.end())
                        found.push_back(box);
                }
                // Put into the sheet's box order, the order of shown, so the two vectors can be
                // compared directly.
                std::vector<const ConstructionBox*> expected;
                for (const ConstructionBox* box : Sheet().Boxes)
                    if (std::find(found.begin(), found.end(), box) != found.end()) expected.push_back(box);
                ASSERT_EQ(shown, expected) << i << "," << j << (narrowed ? " narrowed" : "");
                // The flag speaks for the whole shape, so every marked box must carry the same
                // answer, even one that would be usable by itself.
                for (const ConstructionBox* box : shown)
                    ASSERT_EQ(box->ShapeMarkerAllSegmentsEgible, fits)
                        << i << "," << j << (narrowed ? " narrowed" : "");
                marked += shown.empty() ? 0 : 1;
                fitting += fits ? 1 : 0;
            }
        }
        // These counts keep the comparison from passing on empty lists: the walk must meet boxes,
        // find places that fit, and find more places that mark boxes without fitting.
        EXPECT_GT(marked, 20) << "the walk must cross the sheet, not only miss it";
        EXPECT_GT(fitting, 0);
        EXPECT_GT(marked, fitting);
    }
    touch.PressUp(finger, camera->WorldToScreen(FingerFor(shape, origin)));
    Tick();
}

}  // namespace
}  // namespace rh::testing_shapes
