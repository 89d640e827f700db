/*
 * Exercises hit testing, pointer presses and the controls that react to them, on a small scene
 * built in each test. A window point goes through UiTree to the topmost graphic that accepts hits,
 * and UiPointer then passes the press on to a control on that object or above it. Down, Move and
 * Up share a pointer id, which ties a release to its press. Tests give positions in canvas units
 * and convert them with Px.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiTree.h"

namespace rh {
namespace {

/// A 1080 x 1920 canvas drawn in a 540 x 960 window: canvas units are two window pixels.
class UiFixture : public ::testing::Test {
protected:
    // The engine is declared above root and so is ready when this initialiser creates the canvas
    // object.
    UiFixture() : root(engine.CreateObject("Canvas")) {
        auto& canvas = root.AddComponent<Canvas>();
        canvas.screenSize = {540, 960};
    }

    /// An element at canvas rect (x, y, w, h) with an image.
    SceneObject& Element(const char* name, Rect r, SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent ? parent : &root);
        // Anchor and pivot are both the top-left corner, so x and y count from the parent's
        // corner. A child at 150 inside a panel at 100 starts at canvas 250.
        o.AddComponent<RectTransform>().Place({0, 0}, {r.w, r.h}, {r.x, r.y}, {0, 0});
        o.AddComponent<Image>();
        return o;
    }
    Button& MakeButton(const char* name, Rect r, int* clicks, SceneObject* parent = nullptr) {
        auto& b = Element(name, r, parent).AddComponent<Button>();
        // The counter is held by pointer, so the test's variable has to live as long as clicks can
        // arrive.
        b.OnClick.AddListener([clicks](const ActionArgs&) { ++*clicks; });
        return b;
    }
    /// Window pixel of a canvas point.
    static Vec2 Px(float x, float y) { return {x / 2, y / 2}; }
    // Gives null where nothing is hit, so compare the result before using it.
    SceneObject* HitObject(Vec2 screen) {
        auto hit = UiTree::HitTest(engine, screen);
        return hit ? &hit->graphic->Object() : nullptr;
    }

    Engine engine;
    SceneObject& root;
    // Refers to the engine, so it is declared last and destroyed first.
    UiPointer pointer{engine};
};

TEST_F(UiFixture, HitTestFindsTheTopmostRaycastTarget) {
    SceneObject& back = Element("Back", {0, 0, 1080, 1920});
    SceneObject& panel = Element("Panel", {100, 100, 400, 400});
    SceneObject& icon = Element("Icon", {150, 150, 100, 100}, &panel);
    EXPECT_EQ(HitObject(Px(300, 300)), &icon);
    EXPECT_EQ(HitObject(Px(450, 450)), &panel);  // the icon is at 250..350
    EXPECT_EQ(HitObject(Px(800, 800)), &back);

    // Three separate ways to take the icon out of hit testing: its target flag, its object's
    // active state and its image's enabled state. Each of the first two is undone before the next,
    // so only one is in force at a time.
    icon.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitObject(Px(300, 300)), &panel);
    icon.GetComponent<Image>()->raycastTarget = true;
    icon.SetActive(false);
    EXPECT_EQ(HitObject(Px(300, 300)), &panel);
    icon.SetActive(true);
    icon.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitObject(Px(300, 300)), &panel);

    // A label is not a target unless asked to be.
    SceneObject& text = engine.CreateObject("Text", &root);
    text.AddComponent<RectTransform>().Place({0, 0}, {1080, 1920}, {0, 0}, {0, 0});
    auto& label = text.AddComponent<Label>();
    // The text covers the whole canvas and was added last, so it would win here if labels accepted
    // hits by default.
    EXPECT_EQ(HitObject(Px(800, 800)), &back);
    label.raycastTarget = true;
    EXPECT_EQ(HitObject(Px(800, 800)), &text);

    // Switching off the canvas object takes everything below it out of hit testing.
    root.SetActive(false);
    EXPECT_FALSE(UiPointer::IsOverUi(engine, Px(800, 800)));
}

TEST_F(UiFixture, OpacityGroupThatLetsRaycastsThroughHidesItsSubtreeFromHits) {
    SceneObject& back = Element("Back", {0, 0, 1080, 1920});
    SceneObject& overlay = Element("Overlay", {0, 0, 1080, 1920});
    Element("Child", {100, 100, 200, 200}, &overlay);
    auto& group = overlay.AddComponent<OpacityGroup>();
    group.alpha = 0.0f;
    EXPECT_EQ(HitObject(Px(150, 150))->Name(), "Child");  // invisible still blocks by default
    group.blocksRaycasts = false;
    // The flag works on the whole subtree: here it removes the child, and at (900, 900) below the
    // overlay itself.
    EXPECT_EQ(HitObject(Px(150, 150)), &back);
    EXPECT_EQ(HitObject(Px(900, 900)), &back);
}

TEST_F(UiFixture, AHigherCanvasIsHitFirst) {
    Element("Low", {0, 0, 1080, 1920});
    SceneObject& top = engine.CreateObject("Top");
    auto& canvas = top.AddComponent<Canvas>();
    canvas.screenSize = {540, 960};
    // Any order above the first canvas's puts this one in front.
    canvas.sortingOrder = 5;
    SceneObject& popup = engine.CreateObject("Popup", &top);
    popup.AddComponent<RectTransform>().Place({0, 0}, {100, 100}, {0, 0}, {0, 0});
    popup.AddComponent<Image>();
    EXPECT_EQ(HitObject(Px(50, 50)), &popup);
    // Outside the popup the upper canvas has nothing to hit, so the search goes on to the canvas
    // below.
    EXPECT_EQ(HitObject(Px(500, 500))->Name(), "Low");
}

TEST_F(UiFixture, ReleaseInsideTheButtonClicksAndReleaseOutsideDoesNot) {
    int clicks = 0;
    Button& button = MakeButton("Play", {100, 100, 400, 200}, &clicks);
    pointer.Down(1, Px(200, 200));
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    // The release needs only to be inside the button, not at the point pressed: (300, 250) lies
    // within 100 to 500 across and 100 to 300 down.
    pointer.Up(1, Px(300, 250));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);

    pointer.Down(1, Px(200, 200));
    // Dragging off the button before letting go is how a user takes back a press.
    pointer.Move(1, Px(900, 900));
    pointer.Up(1, Px(900, 900));
    EXPECT_EQ(clicks, 1);

    // A press that starts elsewhere and ends on the button is no click either.
    pointer.Down(2, Px(900, 900));
    // A click needs both ends on the same button, so the control is chosen at the press and not at
    // the release.
    pointer.Up(2, Px(200, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, NonInteractableOrCoveredButtonsIgnorePresses) {
    int clicks = 0;
    Button& button = MakeButton("Play", {100, 100, 400, 200}, &clicks);
    button.interactable = false;
    pointer.Down(1, Px(200, 200));
    pointer.Up(1, Px(200, 200));
    EXPECT_EQ(clicks, 0);
    // The state follows the flag with no tick in between.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);

    button.interactable = true;
    auto& group = root.AddComponent<OpacityGroup>();
    // The group sits on the canvas root, yet it blocks the button further down while the button's
    // own flag is true.
    group.interactable = false;
    pointer.Down(1, Px(200, 200));
    pointer.Up(1, Px(200, 200));
    EXPECT_EQ(clicks, 0);
    // Put back so that the cover added next is the only thing that can stop the press.
    group.interactable = true;

    // A picture over the button takes the press.
    Element("Cover", {0, 0, 1080, 1920});
    pointer.Down(1, Px(200, 200));
    pointer.Up(1, Px(200, 200));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, TapOnButtonLabelClicksTheButtonAndDestroyedButtonIsForgotten) {
    int clicks = 0;
    Button& button = MakeButton("Play", {100, 100, 400, 200}, &clicks);
    // The caption's image is hit first but has no control of its own, so the press climbs to the
    // button that is its parent.
    SceneObject& caption = Element("Caption", {0, 0, 400, 200}, &button.Object());
    pointer.Down(1, Px(200, 200));
    pointer.Up(1, Px(200, 200));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(HitObject(Px(200, 200)), &caption);

    pointer.Down(1, Px(200, 200));
    engine.Destroy(button.Object());
    // Carries out the destruction now, in the middle of the press. The Move and Up that follow
    // must cope with a control that no longer exists.
    engine.FlushDestroyed();
    pointer.Move(1, Px(210, 210));
    pointer.Up(1, Px(200, 200));
    EXPECT_EQ(clicks, 1);
    // The Up still has to close the press, or each destroyed control would leave an entry behind.
    EXPECT_EQ(pointer.ActivePresses(), 0u);
}

TEST_F(UiFixture, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    auto& group = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, float>> changes;
    for (int i = 0; i < 3; ++i) {
        auto& t = Element("T", {static_cast<float>(i) * 200, 0, 150, 150}).AddComponent<Toggle>();
        // The index is captured by value because the loop variable is gone by the time a listener
        // runs.
        t.OnValueChanged.AddListener([&changes, i](const ActionArgs& a) { changes.push_back({i, a.values.at(0)}); });
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    auto tap = [&](int i) {
        // The toggles start 200 apart and are 150 wide, so 50 units in from the left edge is well
        // inside each.
        pointer.Down(1, Px(static_cast<float>(i) * 200 + 50, 50));
        pointer.Up(1, Px(static_cast<float>(i) * 200 + 50, 50));
    };
    tap(0);
    tap(2);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The order counts: the newly tapped toggle reports on before the group turns the old one off
    // and that one reports 0.
    EXPECT_EQ(changes, (std::vector<std::pair<int, float>>{{0, 1.0f}, {2, 1.0f}, {0, 0.0f}}));
    tap(2);  // radio: stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group.allowSwitchOff = true;
    tap(2);
    // With the flag set, a second tap on the lit toggle may leave the group with none on.
    EXPECT_FALSE(group.AnyTogglesOn());

    // The checkmark follows the state.
    SceneObject& mark = engine.CreateObject("Mark", &toggles[1]->Object());
    toggles[1]->checkmark = mark.Ref();
    // The mark is a plain object shown and hidden through its active flag, so the toggle needs
    // only a reference to it.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(mark.ActiveSelf());
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(UiFixture, SliderFollowsThePressAcrossItsWidthAndClamps) {
    SceneObject& o = Element("Volume", {100, 100, 800, 100});
    // Given no size, because the slider sets its extent from the value.
    SceneObject& fill = Element("Fill", {0, 0, 0, 0}, &o);
    auto& slider = o.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.fillRect = fill.Ref();
    std::vector<float> seen;
    slider.OnValueChanged.AddListener([&](const ActionArgs& a) { seen.push_back(a.values.at(0)); });
    // The press is 26% along the width, so 0.26 * 10 = 2.6, which whole numbers round to 3.
    pointer.Down(1, Px(100 + 800 * 0.26f, 150));
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // The track ends at canvas x = 900. Past it the drag still belongs to the slider, and the
    // value stops at the maximum.
    pointer.Move(1, Px(2000, 150));
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_NEAR(fill.GetComponent<RectTransform>()->CanvasRect().w, 800, 1e-3f);
    pointer.Move(1, Px(-50, 150));
    pointer.Up(1, Px(-50, 150));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // One report for each change of value. The release at the point already reached adds none.
    EXPECT_EQ(seen, (std::vector<float>{3, 10, 0}));
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    // Not a number can't be clamped by comparison, so it must not get into the value, which stays
    // 0.
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(UiFixture, DrawColourCombinesTintStateAndGroupAlpha) {
    int clicks = 0;
    Button& button = MakeButton("B", {0, 0, 100, 100}, &clicks);
    auto& image = *button.Object().GetComponent<Image>();
    // The colours multiply channel by channel with the pressed tint, then alpha with the given
    // opacity. Green is 0.5 * 0.5 = 0.25, and alpha is 1 * 1 * 0.5 = 0.5.
    image.color = {1, 0.5f, 1, 1};
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // Left pressed on purpose: a release would bring back the normal state colour before the
    // check.
    pointer.Down(1, Px(50, 50));
    const Color c = UiTree::DrawColor(image, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

}  // namespace
}  // namespace rh
