#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders) out.push_back(c->Object().Name());
    std::sort(out.begin(), out.end());
    return out;
}

class Physics2DTest : public ::testing::Test {
protected:
    BoxCollider2D& Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}, int layer = 0) {
        SceneObject& o = engine_.CreateObject(name);
        o.localPosition = position;
        o.layer = layer;
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    Engine engine_;
};

TEST_F(Physics2DTest, PointTestsFollowScaleRotationOffsetAndParent) {
    // Scaled 2 on x, then turned 90 degrees: the world box is 1 wide and 2 high.
    auto& turned = Box("Turned", {10, 0, 0});
    turned.Object().localScale = {2, 1, 1};
    turned.Object().localRotation = Quat::AxisAngle({0, 0, 1}, 90);

    // A child of a parent scaled 2 and turned 45 degrees, its box offset by 1 local unit on x.
    SceneObject& parent = engine_.CreateObject("Parent");
    parent.localPosition = {-10, 0, 0};
    parent.localScale = {2, 2, 1};
    parent.localRotation = Quat::AxisAngle({0, 0, 1}, 45);
    SceneObject& child = engine_.CreateObject("Child", &parent);
    auto& offsetBox = child.AddComponent<BoxCollider2D>();
    offsetBox.offset = {1, 0};

    SceneObject& disc = engine_.CreateObject("Disc");
    disc.localPosition = {0, 10, 0};
    disc.localScale = {3, 1, 1};  // radius 0.5 x 3
    disc.AddComponent<CircleCollider2D>();

    SceneObject& tri = engine_.CreateObject("Triangle");
    tri.localPosition = {0, -10, 0};
    tri.localRotation = Quat::AxisAngle({0, 0, 1}, 180);
    tri.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {0, 2}};  // turned into x<0, y<0

    const float r = 1.41421356f;  // the offset box's centre: 2 world units along 45 degrees
    struct Case {
        Vec2 point;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {{10.0f, 0.9f}, {"Turned"}},
        {{10.4f, 0.0f}, {"Turned"}},
        {{10.6f, 0.0f}, {}},          // inside only if the rotation were ignored
        {{10.0f, 1.0f}, {"Turned"}},  // on the edge
        {{-10 + r, r}, {"Child"}},
        {{-10 + r + 1.3f, r}, {"Child"}},
        {{-10 + r + 1.5f, r}, {}},  // a diamond: its corner is 1.41 right of the centre
        {{-10 + r + 0.6f, r + 0.6f}, {"Child"}},
        {{-10.0f, 0.0f}, {}},  // the parent's origin: the offset moved the box away
        {{1.4f, 10.0f}, {"Disc"}},
        {{1.6f, 10.0f}, {}},
        {{-0.5f, -10.5f}, {"Triangle"}},
        {{0.5f, -9.5f}, {}},  // where the triangle lies unturned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(engine_, c.point)), c.hits);
    }
}

TEST_F(Physics2DTest, LayerMaskDisabledAndDegenerateCollidersFilterThePointQuery) {
    Box("Sheet", {0, 0, 0}, {4, 4});
    Box("Decoration", {0, 0, 0}, {4, 4}, Physics2D::kIgnoreTouchLayer);
    auto& hidden = Box("Hidden", {0, 0, 0}, {4, 4});
    hidden.Object().SetActive(false);
    auto& off = Box("Off", {0, 0, 0}, {4, 4});
    off.SetEnabled(false);
    auto& flat = Box("Flat", {0, 0, 0}, {4, 4});
    flat.Object().localScale = {0, 1, 1};
    Box("Ui", {0, 0, 0}, {4, 4}, 5);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll(engine_, {1, 1})),
              (std::vector<std::string>{"Decoration", "Sheet", "Ui"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(engine_, {1, 1}, Physics2D::kTouchLayers)),
              (std::vector<std::string>{"Sheet", "Ui"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(engine_, {1, 1}, 1u << 5)), (std::vector<std::string>{"Ui"}));
    EXPECT_EQ(Physics2D::OverlapPoint(engine_, {1, 1}, 1u << 2)->Object().Name(), "Decoration");
    EXPECT_EQ(Physics2D::OverlapPoint(engine_, {9, 9}), nullptr);

    hidden.Object().SetActive(true);
    off.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPointAll(engine_, {1, 1}, 1u).size(), 3u);  // Sheet, Hidden, Off
}

TEST_F(Physics2DTest, OverlapNeedsASharedAreaAndFollowsTheOutlines) {
    // A row of unit cells on a grid: neighbours touch but do not overlap.
    auto& cell0 = Box("Cell0", {0, 0, 0});
    Box("Cell1", {1, 0, 0});
    Box("Cell2", {2, 0, 0}, {1, 1}, Physics2D::kIgnoreTouchLayer);
    EXPECT_TRUE(Physics2D::OverlapCollider(cell0).empty());

    // A shape segment placed a little off grid overlaps two cells.
    auto& segment = Box("Segment", {0.6f, 0, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCollider(segment)), (std::vector<std::string>{"Cell0", "Cell1"}));
    // Shrunk, and turned 45 degrees: its corners now reach no neighbour.
    segment.Object().localPosition = {0, 0, 0};
    segment.Object().localScale = {0.6f, 0.6f, 1};
    segment.Object().localRotation = Quat::AxisAngle({0, 0, 1}, 45);
    EXPECT_EQ(Names(Physics2D::OverlapCollider(segment)), (std::vector<std::string>{"Cell0"}));
    segment.Object().localScale = {1, 1, 1};  // diagonal 1.41: the corners reach x = +-0.71
    EXPECT_EQ(Names(Physics2D::OverlapCollider(segment)), (std::vector<std::string>{"Cell0", "Cell1"}));

    // A circle off the corner of a cell: inside both of the cell's bands, outside the cell.
    SceneObject& coin = engine_.CreateObject("Coin");
    coin.localPosition = {-0.9f, 0.9f, 0};
    auto& circle = coin.AddComponent<CircleCollider2D>();
    EXPECT_TRUE(Physics2D::OverlapCollider(circle, 1u).empty());
    coin.localPosition = {-0.8f, 0.8f, 0};  // 0.42 from the corner
    EXPECT_EQ(Names(Physics2D::OverlapCollider(circle, 1u)), (std::vector<std::string>{"Cell0"}));

    // World rectangles, corners in either order, with the layer mask.
    EXPECT_EQ(Names(Physics2D::OverlapArea(engine_, {2.4f, 0.4f}, {1.1f, -0.4f}, Physics2D::kTouchLayers)),
              (std::vector<std::string>{"Cell1"}));
    EXPECT_EQ(Names(Physics2D::OverlapArea(engine_, {2.4f, 0.4f}, {1.1f, -0.4f})),
              (std::vector<std::string>{"Cell1", "Cell2"}));
    EXPECT_TRUE(Physics2D::OverlapArea(engine_, {3, 3}, {4, 4}).empty());
}

TEST(Shape2D, CirclesAndPolygonsOverlapOnlyWithAnArea) {
    const Shape2D a = Shape2D::Circle({0, 0}, 1);
    EXPECT_TRUE(a.Overlaps(Shape2D::Circle({1.9f, 0}, 1)));
    EXPECT_FALSE(a.Overlaps(Shape2D::Circle({2, 0}, 1)));  // touching
    EXPECT_FALSE(a.Overlaps(Shape2D::Circle({0, 0}, 0)));
    EXPECT_TRUE(a.Overlaps(Shape2D::Rect({-0.1f, -0.1f}, {0.1f, 0.1f})));  // fully inside
    // A concave outline is treated as its hull: the notch is filled.
    const Shape2D notched = Shape2D::Polygon({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}});
    EXPECT_TRUE(notched.Contains({1.8f, 0.9f}));
    EXPECT_EQ(notched.Points().size(), 4u);
    EXPECT_FALSE(Shape2D::Polygon({{0, 0}, {1, 1}, {2, 2}}).HasArea());
}

}  // namespace
}  // namespace rh
