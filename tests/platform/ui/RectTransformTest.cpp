/*
 * Checks how a canvas turns a window size into canvas units and how rects nest inside it. Canvas
 * picks a scale from the window and its reference resolution, and CanvasRect works out an
 * element's place from its parent's rect, its own anchors and the scales above it. Results are
 * read straight after the fields are set, with no engine tick.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rh {
namespace {

TEST(Canvas, ScalesByTheSmallerRatioOrByHeightAndCoversTheWindow) {
    Engine engine;
    auto& canvas = engine.CreateObject("Canvas").AddComponent<Canvas>();
    canvas.screenSize = {540, 960};
    // Both ratios agree here: 540 / 1080 and 960 / 1920 are each 0.5.
    EXPECT_FLOAT_EQ(canvas.Scale(), 0.5f);
    EXPECT_EQ(canvas.Size(), (Vec2{1080, 1920}));
    // A landscape window: the height limits; the canvas is wider than the reference.
    canvas.screenSize = {1920, 1080};
    // The ratios are 1920 / 1080 = 1.78 and 1080 / 1920 = 0.5625. The smaller wins, and the width
    // becomes 1920 / 0.5625 = 3413.33 units.
    EXPECT_FLOAT_EQ(canvas.Scale(), 1080.0f / 1920.0f);
    EXPECT_NEAR(canvas.Size().x, 3413.33f, 0.01f);
    EXPECT_NEAR(canvas.Size().y, 1920.0f, 0.01f);
    // A tall narrow window: the width limits, so all 1080 units stay visible.
    canvas.screenSize = {540, 1400};
    // Now 540 / 1080 = 0.5 is below 1400 / 1920 = 0.73, so the height grows to 1400 / 0.5 = 2800
    // units.
    EXPECT_FLOAT_EQ(canvas.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(canvas.Size().y, 2800.0f);
    canvas.scaleMode = Canvas::ScaleMode::MatchHeight;
    // Matching the height ignores the width ratio, so the canvas is 1920 units high whatever the
    // window's shape.
    EXPECT_FLOAT_EQ(canvas.Size().y, 1920.0f);
    canvas.screenSize = {0, 0};
    // A window without size must still give a positive scale, or converting pixels to units would
    // divide by zero.
    EXPECT_GT(canvas.Scale(), 0.0f);
}

// Inputs for one placement, with the resulting rect as x, y, width, height in canvas units.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    // Parent rect: 200 x 100 at (100, 50).
    const LayoutCase cases[] = {
        {"fixed size centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {180, 90, 40, 20}},
        {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 200, 100}},
        {"fill with 10 margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 180, 80}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {5, 7}, {30, 30}, {105, 57, 30, 30}},
        {"bottom-right, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {265, 115, 30, 30}},
        {"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 25}, {100, 50, 200, 25}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 50, 100, 100}},
    };
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    auto& canvas = root.AddComponent<Canvas>();
    // Reference and window are equal, so the scale is 1 and plays no part in the table.
    canvas.referenceResolution = {1000, 1000};
    canvas.screenSize = {1000, 1000};
    SceneObject& parent = engine.CreateObject("Parent", &root);
    parent.AddComponent<RectTransform>().Place({0, 0}, {200, 100}, {100, 50}, {0, 0});
    SceneObject& child = engine.CreateObject("Child", &parent);
    auto& rt = child.AddComponent<RectTransform>();
    // The size is the anchor span times the parent size, plus sizeDelta. The pivot point then sits
    // at its anchor point plus the position. For the bottom-right row the anchor is (300, 150),
    // the offset gives (295, 145), and taking off the full 30 leaves (265, 115). One child serves
    // all rows, so each row must set all five fields.
    for (const LayoutCase& c : cases) {
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.sizeDelta;
        const Rect r = rt.CanvasRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3f) << c.what;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3f) << c.what;
    }
}

TEST(RectTransform, StretchedChildFollowsTheCanvasAndScaleCarriesToChildren) {
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.screenSize = {1920, 1080};  // canvas ~3413 x 1920 units
    SceneObject& panel = engine.CreateObject("Panel", &root);
    // The margins are left, top, right and bottom, so the width loses 10 + 30 and the height 20 +
    // 40.
    panel.AddComponent<RectTransform>().Stretch(10, 20, 30, 40);
    const Rect p = panel.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.y, 20, 1e-3f);
    EXPECT_NEAR(p.w, canvas.Size().x - 40, 1e-2f);
    EXPECT_NEAR(p.h, 1920 - 60, 1e-2f);

    // A button scaled 2x about its centre: its child label, 10 units from each edge, scales too.
    SceneObject& button = engine.CreateObject("Button", &panel);
    // With the pivot left at its default, the centre, (200, 100) is where the button's centre lies
    // within the panel.
    button.AddComponent<RectTransform>().Place({0, 0}, {100, 50}, {200, 100});
    button.localScale = {2, 2, 1};
    SceneObject& label = engine.CreateObject("Label", &button);
    label.AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    const Rect b = button.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(b.w, 200, 1e-3f);
    // The panel's left edge at 10 plus 200. Scaling works about the pivot, so doubling the size
    // leaves the centre in place.
    EXPECT_NEAR(b.Center().x, 10 + 200, 1e-3f);
    const Rect l = label.GetComponent<RectTransform>()->CanvasRect();
    // Unscaled, the label is 100 - 20 = 80 wide. The button's scale doubles that to 160 and its
    // 10-unit margin to 20.
    EXPECT_NEAR(l.w, 160, 1e-3f);
    EXPECT_NEAR(l.x, b.x + 20, 1e-3f);

    // A plain object without a RectTransform passes its parent's frame through.
    SceneObject& group = engine.CreateObject("Group", &panel);
    SceneObject& inner = engine.CreateObject("Inner", &group);
    inner.AddComponent<RectTransform>().Stretch();
    // The inner element fills the panel's rect, although its direct parent has no rect of its own.
    EXPECT_EQ(inner.GetComponent<RectTransform>()->CanvasRect(), p);
}

}  // namespace
}  // namespace rh
