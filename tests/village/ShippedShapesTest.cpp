#include <gtest/gtest.h>

#include <string>

#include "abilities/BuildingContent.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "village/BlueprintUI.h"
#include "village/BlueprintUISegment.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"
#include "village/VillageFixture.h"

namespace rh::testing_village {
namespace {

using ShippedShapesTest = VillageFixture;

const char* const kBuildings[] = {"Building_Sawmill", "Building_Quarry", "Building_Fortress",
                                  "Building_Mill",    "Building_Barn",   "Building_Market"};

/// A box collider's world rectangle (our colliders are not rotated).
struct WorldRect {
    Vec2 min, max;
    bool Inside(const WorldRect& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x && max.y <= outer.max.y;
    }
    bool Overlaps(const WorldRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};
WorldRect RectOf(const BoxCollider2D& c) {
    const Vec3 scale = c.Object().WorldScale();
    const Vec3 p = c.Object().WorldPosition();
    const Vec2 centre{p.x + c.offset.x * scale.x, p.y + c.offset.y * scale.y};
    const Vec2 half = c.WorldSize() * 0.5f;
    return {centre - half, centre + half};
}

// Each building of the first set rests a shape in its card's top-right corner: the pick-up
// area lies inside the card and clear of every building box, and the building's popup
// pictures the same blueprint.
TEST_F(ShippedShapesTest, EachBuildingRestsAShapeInItsCardClearOfItsBoxesAndPicturesIt) {
    for (const char* name : kBuildings) {
        SCOPED_TRACE(name);
        BuildingController& building = Building(name);
        BuildingShapeController* shape = building.RetrieveBuildingShapeController();
        ASSERT_NE(shape, nullptr);
        ASSERT_NE(shape->Shape, nullptr);
        EXPECT_FALSE(building.IsBlueprintEmpty());
        EXPECT_EQ(shape->ParentBuilding, &building);
        EXPECT_TRUE(shape->IsEgible()) << "offered in the first expansion";

        const auto* cardCollider = building.Object().GetComponent<BoxCollider2D>();
        const auto* pickCollider = shape->Shape->Object().GetComponent<BoxCollider2D>();
        ASSERT_NE(cardCollider, nullptr);
        ASSERT_NE(pickCollider, nullptr);
        const WorldRect card = RectOf(*cardCollider);
        const WorldRect pick = RectOf(*pickCollider);
        EXPECT_TRUE(pick.Inside(card)) << "the resting shape stays on its card";
        const Vec2 cardCentre = (card.min + card.max) * 0.5f;
        EXPECT_GT(pick.min.x, cardCentre.x) << "right half";
        EXPECT_GT(pick.min.y, cardCentre.y) << "top half";
        for (const BuildingBox* box : building.Boxes())
            EXPECT_FALSE(pick.Overlaps(RectOf(*box->Object().GetComponent<BoxCollider2D>()))) << box->Object().Name();

        const auto* content = dynamic_cast<const BuildingContent*>(building.Content());
        ASSERT_NE(content, nullptr);
        const BlueprintUI* picture = content->Blueprint;
        ASSERT_NE(picture, nullptr) << "the popup's blueprint picture is wired";
        std::size_t shown = 0;
        for (const BlueprintUISegment* cell : picture->Object().GetComponentsInChildren<BlueprintUISegment>(true))
            if (cell->Image && cell->Image->Object().ActiveSelf()) ++shown;
        EXPECT_EQ(shown, shape->Shape->Segments.size());
    }
}

// Through the touch layer, as a player: a finger down on the resting shape picks it up and
// the card's tap is not taken there (no popup), whether the finger lifts at once or drags
// the shape away; a tap on the card's picture still opens the popup.
TEST_F(ShippedShapesTest, AFingerOnTheRestingShapePicksItUpWhereTheCardsTapOpensNothing) {
    BuildingController& sawmill = Building("Building_Sawmill");
    BuildingShapeController& shape = *sawmill.RetrieveBuildingShapeController();
    Camera* camera = Camera::FindFor(sawmill.Object());
    ASSERT_NE(camera, nullptr);
    camera->screenSize = {1080.0f, 1920.0f};
    const Vec3 home = shape.Object().WorldPosition();
    const Vec2 on = camera->WorldToScreen(shape.Shape->Object().WorldPosition());

    touch.PressDown(1, on);
    Tick();
    EXPECT_EQ(shape.Mode, PreviewMode::Picked);
    touch.PressUp(1, on);
    Tick();
    EXPECT_EQ(shape.Mode, PreviewMode::Preview);
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr) << "a tap on the shape is the shape's";
    EXPECT_EQ(shape.Object().WorldPosition(), home);

    const Vec2 away{on.x, on.y - 500.0f};
    touch.PressDown(2, on);
    Tick();
    touch.PressMove(2, away);
    Tick(2);
    EXPECT_EQ(shape.Mode, PreviewMode::Picked);
    EXPECT_GT(shape.Object().WorldPosition().y, home.y + 1.0f) << "the shape follows the finger";
    touch.PressUp(2, away);
    Tick();
    EXPECT_EQ(shape.Mode, PreviewMode::Preview);
    EXPECT_EQ(shape.Object().WorldPosition(), home) << "dropped off the sheet: back to the card";
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);

    ASSERT_NE(sawmill.BuildingImage, nullptr);
    const Vec2 picture = camera->WorldToScreen(sawmill.BuildingImage->Object().WorldPosition());
    touch.PressDown(3, picture);
    touch.PressUp(3, picture);
    Tick();
    ASSERT_NE(PopupsManager::ActivePopupIn(engine), nullptr);
    EXPECT_EQ(&PopupsManager::ActivePopupIn(engine)->Object(), sawmill.Popup());
}

// A shape's points score only for a building without building boxes, and every building of the
// first set has boxes: no card shows points that building the shape would never give.
TEST_F(ShippedShapesTest, NoCardShowsShapePointsThatNeverScore) {
    for (const char* name : kBuildings) {
        SCOPED_TRACE(name);
        BuildingController& building = Building(name);
        BuildingShapeController* shape = building.RetrieveBuildingShapeController();
        ASSERT_NE(shape, nullptr);
        ASSERT_FALSE(building.IsBuildingInitiallyBuilt());
        shape->StatusRefresh();
        ASSERT_NE(shape->VictoryPointsIcon, nullptr);
        ASSERT_NE(shape->VictoryPointsCounter, nullptr);
        EXPECT_FALSE(shape->VictoryPointsIcon->IsActiveAndEnabled());
        EXPECT_FALSE(shape->VictoryPointsCounter->IsActiveAndEnabled());
    }
}

}  // namespace
}  // namespace rh::testing_village
