#include <gtest/gtest.h>

#include "game/bot/BotShapeDrag.h"
#include "sheet/Grid2d.h"
#include "village/ShapeFixture.h"

namespace rh::testing_shapes {
namespace {

using BotShapeDragTest = ShapeFixture;

// Every target the bot may choose is a drop that builds: through the touch layer, the finger
// rests over boxes that all fit, then lifts and the shape is built there.
TEST_F(BotShapeDragTest, EveryOfferedPlaceBuildsThroughTheTouchLayer) {
    Plenty();
    CrossOffUpTo(2, 0);
    CrossOffUpTo(2, 1);
    BuildingShapeController& shape = MakeBuilding("BuildingShape_L3");
    auto options = BotShapeDrag::Options(engine);
    ASSERT_EQ(options.size(), 1u);
    // The L of three fits the crossed-off 3 x 2 block at two places.
    ASSERT_EQ(options[0].size(), 2u);
    for (const BotShapeDrag::Target& target : options[0]) {
        BotShapeDrag drag;
        ASSERT_TRUE(drag.Begin(engine, target));
        bool heldAndFitting = false;
        while (!drag.Advance()) {
            Tick();
            if (drag.Held()) {
                heldAndFitting = shape.Mode == PreviewMode::Picked;
                for (ConstructionBox* box : Sheet().Boxes)
                    if (box->IsShapeMarkerVisible) heldAndFitting = heldAndFitting && box->ShapeMarkerAllSegmentsEgible;
            }
        }
        Tick();
        EXPECT_TRUE(heldAndFitting);
        EXPECT_EQ(Treasury().BlueprintsUsed(), 1);
        int built = 0;
        for (ConstructionBox* box : Sheet().Boxes) built += box->IsShapeBuilt ? 1 : 0;
        EXPECT_EQ(built, 3);
        EXPECT_TRUE(BotShapeDrag::Options(engine).empty()) << "one blueprint a round";
        EmpireOf(engine).CommandUndo();
        Tick();
    }
}

// The options are the offsets the boxes' own fit test accepts, scanned rows outer and columns
// inner, one list per eligible shape in tree order; each finger puts the shape's first
// segment on its cell. The bot's random choices index these lists, so order matters.
TEST_F(BotShapeDragTest, OptionsAreEveryFittingOffsetInScanOrder) {
    Plenty();
    CrossOffUpTo(3, 0);
    CrossOffUpTo(1, 1);
    CrossOffUpTo(4, 2);
    Cell(2, 0).ShapeBuild();
    const std::vector<BuildingShapeController*> shapes = {&MakeBuilding("BuildingShape_Domino", {-2.6f, -2.2f, 0.0f}, "A"),
                                                          &MakeBuilding("BuildingShape_L3", {2.6f, -2.2f, 0.0f}, "B")};
    const ConstructionsController& sheet = Sheet();
    const GridCells cells = sheet.Grid->Cells();
    std::vector<std::vector<Vec3>> plain;
    for (const BuildingShapeController* shape : shapes) {
        const ShapeSegments blueprint = shape->CurrentBlueprint();
        int fx = -1, fy = -1;
        for (int x = 0; x < kShapeSegmentsSize && fx < 0; ++x)
            for (int y = 0; y < kShapeSegmentsSize && fx < 0; ++y)
                if (blueprint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) fx = x, fy = y;
        ASSERT_GE(fx, 0);
        const Vec3 local = shape->Shape->Segments.front()->Object().localPosition;
        const Vec3 parent = shape->Object().Parent()->WorldScale();
        std::vector<Vec3> fingers;
        for (int oy = -(kShapeSegmentsSize - 1); oy < cells.y; ++oy)
            for (int ox = -(kShapeSegmentsSize - 1); ox < cells.x; ++ox)
                if (sheet.BlueprintTestFitsAt(blueprint, ox, oy)) {
                    const Vec2 cell = sheet.Grid->GetPosition(ox + fx, oy + fy);
                    fingers.push_back({cell.x - local.x * shape->PickedUpScale.x * parent.x,
                                       cell.y - local.y * shape->PickedUpScale.y * parent.y, 0.0f});
                }
        if (!fingers.empty()) plain.push_back(fingers);
    }
    ASSERT_EQ(plain.size(), 2u) << "both shapes must fit somewhere for the order to be tested";
    const auto options = BotShapeDrag::Options(engine);
    ASSERT_EQ(options.size(), plain.size());
    for (std::size_t s = 0; s < options.size(); ++s) {
        ASSERT_EQ(options[s].size(), plain[s].size()) << s;
        for (std::size_t k = 0; k < options[s].size(); ++k) {
            EXPECT_EQ(options[s][k].shape, shapes[s]);
            EXPECT_EQ(options[s][k].finger, plain[s][k]) << s << ", " << k;
        }
    }
}

}  // namespace
}  // namespace rh::testing_shapes
