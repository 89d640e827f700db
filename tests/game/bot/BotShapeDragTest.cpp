#include <gtest/gtest.h>

#include "game/bot/BotShapeDrag.h"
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

}  // namespace
}  // namespace rh::testing_shapes
