/*
 * Runs small shell widgets (page switcher, sliding panel, toggle followers, fades, button tints,
 * rotators, a scrolling line) on a bare engine and checks what they did after a stretch of
 * simulated time. Each test sets the widget's fields before it is activated or first ticked, since
 * that is when many of them take up their start state, then steps time and reads the result.
 * Checks made with no step in between show what happens at once; changing the time scale tells
 * scaled time from real time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/ButtonColor.h"
#include "shell/LineAnimator.h"
#include "shell/MyDestroyAfterTime.h"
#include "shell/MyRotator.h"
#include "shell/RotateUI.h"
#include "shell/PagesSwitcher.h"
#include "shell/PanelScroller.h"
#include "shell/ShellTypes.h"
#include "shell/TextFadeIn.h"
#include "shell/ToggleHiding.h"
#include "shell/ToggleTextColor.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

// One frame at 60 per second; the expected angles and offsets below are worked out from it.
constexpr float kStep = 1.0f / 60.0f;

// A fresh engine per test with the timers and tweens that the animated widgets run on.
struct Widgets {
    Engine engine;
    Widgets() {
        engine.AddSystem<Timers>(engine);
        engine.AddSystem<TweenRunner>(engine);
    }
    // Steps whole frames until the sum reaches the time, so timers and tweens advance as in a game
    // instead of in one jump. A length that is no multiple of a frame rounds up.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
    }
};

TEST(PagesSwitcher, ThreePagesStepWithNextAndPrevAndTheButtonsFollow) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterShellTypes(registry);
    ContentLoader content(registry);
    ContentFaults faults;
    // The page button comes from a template, so it is given as content; its component names are
    // those registered above.
    content.Templates().AddDocument(ParseJson(R"({"templates": [{"name": "Page", "components": [
        {"type": "RectTransform"}, {"type": "Toggle"}]}]})"), "Page.json", faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    // Declared after the content, so it is destroyed first: the switcher never outlives the
    // template it points to.
    Widgets w;
    SceneObject& root = w.engine.CreateObject("Pages");
    auto& pages = root.AddComponent<PagesSwitcher>();
    pages.PageButtonTemplate = content.Templates().Find("Page");
    pages.Group = &w.engine.CreateObject("Group", &root).AddComponent<ToggleGroup>();
    pages.PrevButton = &w.engine.CreateObject("Prev", &root).AddComponent<Button>();
    pages.NextButton = &w.engine.CreateObject("Next", &root).AddComponent<Button>();
    std::vector<int> reported;
    // Connected before Setup so that the initial page 0 is recorded too.
    pages.OnPageChanged.Connect([&](int page) { reported.push_back(page); });

    pages.Setup(3);
    ASSERT_EQ(pages.PagesNumber(), 3);
    EXPECT_EQ(pages.PageCurrent(), 0);
    EXPECT_FALSE(pages.PrevButton->interactable);
    EXPECT_TRUE(pages.NextButton->interactable);
    pages.Next();
    pages.Next();
    EXPECT_EQ(pages.PageCurrent(), 2);
    EXPECT_FALSE(pages.NextButton->interactable);
    EXPECT_TRUE(pages.PrevButton->interactable);
    pages.Next();  // past the last: nothing
    EXPECT_EQ(pages.PageCurrent(), 2);
    pages.Prev();
    EXPECT_EQ(pages.PageCurrent(), 1);
    // Each change of page is told once, with the new page.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1}));
}

TEST(PanelScroller, SlidesInFromACanvasHeightBelowAndOutAgain) {
    Widgets w;
    SceneObject& panel = w.engine.CreateObject("Panel");
    // Kept inactive while it is built, so the scroller awakes with its rect present and already at
    // the resting position of y = 200.
    panel.SetActive(false);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.anchoredPosition = {10.0f, 200.0f};
    auto& scroller = panel.AddComponent<PanelScroller>();
    panel.SetActive(true);
    scroller.Show();
    // The resting 200 plus a canvas height of 1920. Show puts the panel there at once, before any
    // tick.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 2120.0f);
    EXPECT_FALSE(scroller.IsVisible());
    // Half of a 1.2 s slide. Quint-out leaves (1 - 0.5)^5 = 1/32 of the way, 60 of 1920, so y is
    // near 260; a linear slide would still be at 1160.
    w.Run(0.6f);
    EXPECT_LT(rect.anchoredPosition.y, 400.0f) << "quint-out: most of the way in half the time";
    EXPECT_FALSE(scroller.IsVisible());
    // 1.3 s in all, just past the end of the slide; only then does the panel count as visible.
    w.Run(0.7f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 200.0f);
    EXPECT_TRUE(scroller.IsVisible());
    bool hidden = false;
    // The hide is shorter than the entrance: it has ended and called back within 0.5 s, with the
    // panel back where Show started it.
    scroller.Hide([&] { hidden = true; });
    w.Run(0.5f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(scroller.IsVisible());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 2120.0f);
}

TEST(ToggleWidgets, ShowPicturesAndColourTextsAsTheirToggleIs) {
    Widgets w;
    SceneObject& root = w.engine.CreateObject("Toggle");
    auto& toggle = root.AddComponent<Toggle>();
    auto& hiding = root.AddComponent<ToggleHiding>();
    auto& colours = root.AddComponent<ToggleTextColor>();
    SceneObject& onPicture = w.engine.CreateObject("On", &root);
    SceneObject& offPicture = w.engine.CreateObject("Off", &root);
    auto& text = w.engine.CreateObject("Text", &root).AddComponent<Label>();
    hiding.visibleIfOn = {&onPicture};
    hiding.visibleIfOff = {&offPicture};
    colours.on = Color::White();
    colours.off = Color{0.5f, 0.5f, 0.5f, 1.0f};
    colours.coloredTexts = {&text};
    // The pictures and texts are wired by now; the first tick runs the widgets' start, which
    // applies the toggle's present state without any change having happened.
    w.engine.Tick(kStep);  // their start: off
    EXPECT_FALSE(onPicture.ActiveSelf());
    EXPECT_TRUE(offPicture.ActiveSelf());
    EXPECT_EQ(text.color, colours.off);
    // No tick follows, so both widgets must react to the change itself and not wait for an update.
    toggle.SetIsOn(true);
    EXPECT_TRUE(onPicture.ActiveSelf());
    EXPECT_FALSE(offPicture.ActiveSelf());
    EXPECT_EQ(text.color, colours.on);
}

TEST(Decorations, TextFadesInWhenShownAndAnObjectGoesAfterItsLifeTime) {
    Widgets w;
    SceneObject& title = w.engine.CreateObject("Title");
    // Inactive until the fade has its time and colour, because activation is what starts it.
    title.SetActive(false);
    auto& label = title.AddComponent<Label>();
    auto& fade = title.AddComponent<TextFadeIn>();
    fade.FadeInTime = 0.5f;
    fade.FinalColor = Color{1.0f, 0.9f, 0.8f, 1.0f};
    title.SetActive(true);
    // Clear at the moment of showing, before any frame, so the text does not flash in its full
    // colour.
    EXPECT_EQ(label.color, (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    w.Run(0.25f);
    // Half way through the 0.5 s fade. The wide band proves it is under way without fixing the
    // shape of its curve.
    EXPECT_GT(label.color.a, 0.2f);
    EXPECT_LT(label.color.a, 0.8f);
    // 0.6 s in all, past the end, so the colour must match exactly.
    w.Run(0.35f);
    EXPECT_EQ(label.color, fade.FinalColor);

    SceneObject& spark = w.engine.CreateObject("Spark");
    spark.AddComponent<MyDestroyAfterTime>().LifeTime = 0.5f;
    // The object will be destroyed, so it is watched through a reference that turns null; using
    // spark itself after that would be invalid.
    const ObjectRef ref = spark.Ref();
    // 0.4 s is short of the 0.5 s life and the next run brings it to 0.6 s, so the two checks
    // stand on either side of its end.
    w.Run(0.4f);
    EXPECT_NE(ref.Get(), nullptr);
    w.Run(0.2f);
    EXPECT_EQ(ref.Get(), nullptr);
}

// Colours compare to a thousandth: a fade ends exactly, but products of floats need not.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

TEST(ButtonColor, EveryPictureUnderItFadesToTheStateColourOnceAndKeepsItsOwnColour) {
    Widgets w;
    SceneObject& root = w.engine.CreateObject("Play");
    // Inactive while the colours, the multiplier and the child icon are added, so that showing it
    // applies the finished setup to every picture.
    root.SetActive(false);
    auto& frame = root.AddComponent<Image>();
    frame.color = Color{0.2f, 0.6f, 0.2f, 1.0f};
    auto& button = root.AddComponent<ButtonColor>();
    button.pressedColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    button.colorMultiplier = 1.2f;
    button.fadeDuration = 0.2f;
    auto& icon = w.engine.CreateObject("Icon", &root).AddComponent<Image>();
    icon.stateTint = Color{0.1f, 0.1f, 0.1f, 0.1f};  // whatever it was, the button's state sets it
    root.SetActive(true);
    // Shown: the normal tint at once (white x 1.2, clamped), on the icon too.
    ExpectColorNear(frame.stateTint, Color::White(), "shown: frame");
    ExpectColorNear(icon.stateTint, Color::White(), "shown: icon");

    button.SetPressedLook(true);
    w.Run(0.1f);
    // The fade goes from 1.0 to 0.6 in 0.2 s. These bounds exclude both ends, so neither a jump
    // nor a fade that has not begun would pass.
    EXPECT_GT(icon.stateTint.r, 0.62f) << "half way through the fade, not at its end";
    EXPECT_LT(icon.stateTint.r, 0.9f);
    w.Run(0.15f);
    // The pressed 0.5 times the multiplier 1.2 is 0.6; alpha would be 1.2 and is clamped to 1.
    const Color pressed{0.6f, 0.6f, 0.6f, 1.0f};
    ExpectColorNear(frame.stateTint, pressed, "pressed: frame");
    ExpectColorNear(icon.stateTint, pressed, "pressed: icon");
    // The designer's colour stays; the tint multiplies it once (the plain target tint is off).
    EXPECT_EQ(frame.color, (Color{0.2f, 0.6f, 0.2f, 1.0f}));
    // Green is 0.6 x 0.6 = 0.36. Were the tint applied twice, it would be 0.216.
    ExpectColorNear(UiTree::DrawColor(frame, 1.0f), Color{0.12f, 0.36f, 0.12f, 1.0f}, "drawn");

    // Disabled, on real time: a paused game's buttons still fade.
    w.engine.SetTimeScale(0.0f);
    button.SetPressedLook(false);
    button.interactable = false;
    // Longer than the 0.2 s fade, but zero seconds in scaled time, so a fade on scaled time would
    // not have moved.
    w.Run(0.25f);
    // The product is not clamped here, so it matches only while the disabled colour's channels
    // times 1.2 stay within 1.
    ExpectColorNear(icon.stateTint, button.disabledColor * Color{1.2f, 1.2f, 1.2f, 1.2f}, "disabled");
    EXPECT_LE(icon.stateTint.r, 1.0f);

    // A plain-tinting ButtonColor is a Button: its target is tinted when drawn, nothing faded.
    SceneObject& plain = w.engine.CreateObject("Plain");
    auto& plainImage = plain.AddComponent<Image>();
    auto& plainButton = plain.AddComponent<ButtonColor>();
    plainButton.tintByColor = false;
    plainButton.SetPressedLook(true);
    w.Run(0.25f);
    // The picture's own state tint is untouched; the pressed colour shows up only in what is
    // drawn.
    EXPECT_EQ(plainImage.stateTint, Color::White());
    EXPECT_EQ(UiTree::DrawColor(plainImage, 1.0f), plainButton.pressedColor);
}

TEST(Rotators, RotateUITurnsClockwiseOnScaledTime) {
    Widgets w;
    SceneObject& glow = w.engine.CreateObject("Glow");
    // Degrees per second: 90 for half a second gives 45.
    glow.AddComponent<RotateUI>().rotateAngle = 90.0f;
    w.Run(0.5f);
    // Clockwise on screen is a negative turn about the view axis.
    EXPECT_NEAR(glow.localRotation.ZDegrees(), -45.0f, 0.5f);
    // The second run adds no scaled time, so the angle must stay as it was.
    w.engine.SetTimeScale(0.0f);
    w.Run(0.5f);
    EXPECT_NEAR(glow.localRotation.ZDegrees(), -45.0f, 0.5f) << "a paused game's glow stands still";
}

TEST(Rotators, MyRotatorTurnsInLocalAndInWorldAxes) {
    Widgets w;
    // The parent turned a quarter about x: its local y is the world's z.
    SceneObject& parent = w.engine.CreateObject("Parent");
    // The tilt makes the two kinds of speed differ; under an unturned parent, local and world y
    // would be the same axis.
    parent.localRotation = Quat::AxisAngle({1.0f, 0.0f, 0.0f}, 90.0f);
    SceneObject& local = w.engine.CreateObject("Local", &parent);
    local.AddComponent<MyRotator>().localRotationSpeed = {0.0f, 90.0f, 0.0f};
    SceneObject& world = w.engine.CreateObject("World", &parent);
    world.AddComponent<MyRotator>().worldRotationSpeed = {0.0f, 90.0f, 0.0f};
    SceneObject& paused = w.engine.CreateObject("Paused", &parent);
    auto& realTime = paused.AddComponent<MyRotator>();
    realTime.worldRotationSpeed = {0.0f, 90.0f, 0.0f};
    // The object's name aside, it does turn: on real time it gets twice the angle of the other two
    // at this time scale.
    realTime.unscaledTime = true;
    w.engine.SetTimeScale(0.5f);
    // 60 steps of 1/60 s: one real second, half a scaled one.
    for (int i = 0; i < 60; ++i) w.engine.Tick(kStep);

    // Each rotation is judged by where it sends the x axis. The parent's turn about x leaves that
    // axis alone, so what is seen comes from the rotator only. At 45 degrees both moved components
    // are 0.7071, and their sign and axis tell which way it turned.
    const Vec3 x{1.0f, 0.0f, 0.0f};
    // 45 degrees about the parent's y (world z): world x goes towards world y.
    const Vec3 l = local.WorldRotation().Rotate(x);
    EXPECT_NEAR(l.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(l.y, 0.7071f, 1e-3f);
    EXPECT_NEAR(l.z, 0.0f, 1e-3f);
    // 45 degrees about world y: world x goes towards -z.
    const Vec3 v = world.WorldRotation().Rotate(x);
    EXPECT_NEAR(v.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    EXPECT_NEAR(v.z, -0.7071f, 1e-3f);
    // On real time, the full 90 degrees.
    const Vec3 p = paused.WorldRotation().Rotate(x);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, -1.0f, 1e-3f);
}

TEST(LineAnimator, DrawsARatePerAxisAtStartAndScrollsTheOffsetWrapped) {
    Widgets w;
    SceneObject& line = w.engine.CreateObject("Line");
    auto& animator = line.AddComponent<LineAnimator>();
    animator.UVAnimationRateMin = {0.5f, -0.2f};
    animator.UVAnimationRateMax = {1.5f, -0.4f};  // the bounds either way round
    // Seeded before the first tick, since start is when the rate is drawn; a fixed seed keeps the
    // test repeatable.
    animator.SeedRate(7);
    w.engine.Tick(kStep);  // start draws the rate; that frame's update scrolls once
    const Vec2 rate = animator.Rate();
    EXPECT_GE(rate.x, 0.5f);
    EXPECT_LE(rate.x, 1.5f);
    EXPECT_GE(rate.y, -0.4f);
    EXPECT_LE(rate.y, -0.2f);
    // Counts from 1 because the tick above already scrolled once: 120 frames of 1/60 s are the two
    // seconds expected below.
    for (int i = 1; i < 120; ++i) w.engine.Tick(kStep);
    // Two seconds in: rate x 2, wrapped into 0..1.
    const auto wrapped = [](float v) { return v - std::floor(v); };
    EXPECT_NEAR(animator.uvOffset.x, wrapped(rate.x * 2.0f), 1e-3f);
    EXPECT_NEAR(animator.uvOffset.y, wrapped(rate.y * 2.0f), 1e-3f);
    EXPECT_EQ(animator.Rate(), rate) << "the rate is drawn once";
}

}  // namespace
}  // namespace rh
