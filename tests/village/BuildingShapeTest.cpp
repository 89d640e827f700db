/*
 * Follows a shape's scheme from text rows to a grid of cells, then to the segments and collision
 * box on the sheet and to the blueprint picture. The scheme's coordinates are column and row, with
 * row 0 at the top, and both the shape and the picture depend on that order. Where the cells lie
 * within the scheme does not matter to either, since both work from the bounding box of the filled
 * cells.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "sheet/Grid2d.h"
#include "village/BlueprintUI.h"
#include "village/BlueprintUISegment.h"
#include "village/BuildingShapeScheme.h"
#include "village/ShapeFixture.h"
#include "platform/json/JsonText.h"

namespace rh::testing_shapes {
namespace {

using BuildingShapeTest = ShapeFixture;

TEST(BuildingShapeScheme, RowsReadTopRowFirstAndBadRowsSayWhy) {
    BuildingShapeScheme scheme;
    EXPECT_TRUE(scheme.IsEmpty());
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    scheme.CalculateMinMax(minX, minY, maxX, maxY);
    // With no cell set, the minimums come back as 5, the side of the grid, and the maximums as 0,
    // so a minimum above its maximum marks an empty scheme.
    EXPECT_EQ((std::array{minX, minY, maxX, maxY}), (std::array{5, 5, 0, 0}));

    // Segments is indexed by column, then row: the X of the first row is Segments[2][0], and the
    // second row fills [2][1] and [3][1]. SetRows returns an empty string on success, otherwise
    // the reason.
    ASSERT_EQ(scheme.SetRows({"..X", "..XX"}), "");
    EXPECT_TRUE(scheme.Segments[2][0]);
    EXPECT_TRUE(scheme.Segments[2][1]);
    EXPECT_TRUE(scheme.Segments[3][1]);
    EXPECT_FALSE(scheme.Segments[0][0]);
    scheme.CalculateMinMax(minX, minY, maxX, maxY);
    EXPECT_EQ((std::array{minX, minY, maxX, maxY}), (std::array{2, 0, 3, 1}));

    const ShapeSegments kept = scheme.Segments;
    struct Case {
        std::vector<std::string> rows;
        const char* reason;
    } bad[] = {
        {{"X", "X", "X", "X", "X", "X"}, "at most 5 rows"},
        {{"XXXXXX"}, "longer than 5 columns"},
        {{"X.", "xo"}, "'x' is neither 'X'"},
    };
    // In the third case the first row is valid and would set Segments[0][0], so the comparison
    // also shows that a later bad row leaves no partial result.
    for (const Case& c : bad) {
        const std::string fault = scheme.SetRows(c.rows);
        EXPECT_NE(fault.find(c.reason), std::string::npos) << fault;
        EXPECT_EQ(scheme.Segments, kept) << "a bad scheme keeps what it had";
    }
}

// Both bad assets are reported, each with its own index in the path, so the first fault does not
// hide the second.
TEST_F(BuildingShapeTest, ABadSchemeInContentIsAFaultWithItsPath) {
    ContentFaults found;
    content.Assets().AddDocument(ParseJson(R"({"assets": [
        {"type": "BuildingShapeScheme", "name": "Broken", "Rows": ["X.", "X?"]},
        {"type": "BuildingShapeScheme", "name": "NotRows", "Rows": "XX"}]})"),
                                 "assets/broken.json", found);
    content.Assets().ResolveAll(found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].file, "assets/broken.json");
    EXPECT_EQ(found[0].path, "/assets/0/Rows");
    EXPECT_NE(found[0].reason.find("'?'"), std::string::npos) << found[0].reason;
    EXPECT_EQ(found[1].path, "/assets/1/Rows");
}

TEST_F(BuildingShapeTest, ColumnFourRowsZeroToOneGetsAOneByTwoCollisionBoxCentredOnTheShape) {
    BuildingShapeController& controller = MakeBuilding("BuildingShape_Domino");
    BuildingShape& shape = *controller.Shape;
    BuildingShapeScheme scheme;
    scheme.Segments = SegmentsOf({{4, 0}, {4, 1}});
    // The shape holds a pointer to this scheme, so the last part of the test edits the scheme in
    // place and only calls RestoreDefaultShape again.
    shape.Scheme = &scheme;
    shape.RestoreDefaultShape();

    ASSERT_EQ(shape.Segments.size(), 2u);
    const auto* collider = shape.Object().GetComponent<BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // One cell wide, two cells and a gap high, in the shape's local units.
    ASSERT_NE(shape.Grid, nullptr);
    // The grid gives world units; the shape's parent is not scaled.
    const float cell = shape.Grid->CellSize().x / shape.Object().localScale.x;
    const float gap = shape.Grid->CellGap().y / shape.Object().localScale.y;
    EXPECT_NEAR(collider->size.x, cell + shape.CollisionSizeDelta.x, 1e-4f);
    EXPECT_NEAR(collider->size.y, cell * 2 + gap + shape.CollisionSizeDelta.y, 1e-4f);
    EXPECT_EQ(collider->offset, Vec2{});
    const Vec3 a = shape.Segments[0]->Object().WorldPosition();
    const Vec3 b = shape.Segments[1]->Object().WorldPosition();
    const Vec3 centre = shape.Object().WorldPosition();
    EXPECT_NEAR((a.x + b.x) * 0.5f, centre.x, 1e-4f);
    EXPECT_NEAR((a.y + b.y) * 0.5f, centre.y, 1e-4f);
    EXPECT_GT(a.y, b.y) << "row 0 is the top row";
    // The bounding box's top-right corner is PositionOffset from the building.
    const float scale = shape.Object().localScale.x;
    // Half the size times the scale leads from the centre to the corner in world units.
    // CollisionSizeDelta is left out, so PositionOffset refers to the cells and not to the
    // collision box.
    const Vec3 parent = shape.Object().Parent()->WorldPosition();
    EXPECT_NEAR(centre.x + cell * scale * 0.5f, parent.x + shape.PositionOffset.x, 1e-4f);
    EXPECT_NEAR(centre.y + (cell * 2 + gap) * scale * 0.5f, parent.y + shape.PositionOffset.y, 1e-4f);
    EXPECT_EQ(shape.CurrentSegments(), SegmentsOf({{0, 0}, {0, 1}})) << "read back at the top-left";

    scheme.Segments = {};
    shape.RestoreDefaultShape();
    EXPECT_TRUE(shape.Segments.empty());
    EXPECT_FALSE(collider->Enabled()) << "an empty shape cannot be picked up";
    EXPECT_TRUE(BuildingOf(controller).IsBlueprintEmpty());
}

TEST_F(BuildingShapeTest, BlueprintPictureShowsTheSchemeRowByRow) {
    SceneObject* picture = content.Templates().Instantiate("BlueprintPicture", &Empire()->Object());
    ASSERT_NE(picture, nullptr);
    auto* ui = picture->GetComponent<BlueprintUI>();
    ASSERT_NE(ui, nullptr);
    // A gap inside the bounding box keeps its child with the image switched off, so it reads as
    // false instead of being skipped.
    auto cells = [&] {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < picture->ChildCount(); ++i)
            shown.push_back(picture->Child(i)->GetComponent<BlueprintUISegment>()->Image->Object().ActiveSelf());
        return shown;
    };

    BuildingShapeScheme scheme;
    // Columns 1 to 3 of row 2 are the bounding box, which gives one row of three cells with the
    // middle one empty.
    scheme.Segments = SegmentsOf({{1, 2}, {3, 2}});
    ui->BlueprintGenerate(scheme);
    EXPECT_EQ(ui->Grid->columns, 3);
    EXPECT_EQ(cells(), (std::vector<bool>{true, false, true}));

    scheme.Segments = {};
    ui->BlueprintGenerate(scheme);
    EXPECT_TRUE(cells().empty()) << "an empty scheme draws nothing";

    BuildingShapeController& shape = MakeBuilding("BuildingShape_S");
    // Setup takes the scheme from the building; six cells in three columns read as .XX over XX.
    ui->Setup(BuildingOf(shape));
    EXPECT_EQ(ui->Grid->columns, 3);
    EXPECT_EQ(cells(), (std::vector<bool>{false, true, true, true, true, false}));
}

}  // namespace
}  // namespace rh::testing_shapes
