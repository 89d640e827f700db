#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/MyDestroyAfterTime.h"
#include "shell/PagesSwitcher.h"
#include "shell/PanelScroller.h"
#include "shell/ShellTypes.h"
#include "shell/TextFadeIn.h"
#include "shell/ToggleHiding.h"
#include "shell/ToggleTextColor.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Widgets {
    Engine engine;
    Widgets() {
        engine.AddSystem<Timers>(engine);
        engine.AddSystem<TweenRunner>(engine);
    }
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
    content.Templates().AddDocument(ParseJson(R"({"templates": [{"name": "Page", "components": [
        {"type": "RectTransform"}, {"type": "Toggle"}]}]})"), "Page.json", faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    Widgets w;
    SceneObject& root = w.engine.CreateObject("Pages");
    auto& pages = root.AddComponent<PagesSwitcher>();
    pages.PageButtonTemplate = content.Templates().Find("Page");
    pages.Group = &w.engine.CreateObject("Group", &root).AddComponent<ToggleGroup>();
    pages.PrevButton = &w.engine.CreateObject("Prev", &root).AddComponent<Button>();
    pages.NextButton = &w.engine.CreateObject("Next", &root).AddComponent<Button>();
    std::vector<int> reported;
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
    panel.SetActive(false);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.anchoredPosition = {10.0f, 200.0f};
    auto& scroller = panel.AddComponent<PanelScroller>();
    panel.SetActive(true);
    scroller.Show();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 2120.0f);
    EXPECT_FALSE(scroller.IsVisible());
    w.Run(0.6f);
    EXPECT_LT(rect.anchoredPosition.y, 400.0f) << "quint-out: most of the way in half the time";
    EXPECT_FALSE(scroller.IsVisible());
    w.Run(0.7f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 200.0f);
    EXPECT_TRUE(scroller.IsVisible());
    bool hidden = false;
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
    w.engine.Tick(kStep);  // their start: off
    EXPECT_FALSE(onPicture.ActiveSelf());
    EXPECT_TRUE(offPicture.ActiveSelf());
    EXPECT_EQ(text.color, colours.off);
    toggle.SetIsOn(true);
    EXPECT_TRUE(onPicture.ActiveSelf());
    EXPECT_FALSE(offPicture.ActiveSelf());
    EXPECT_EQ(text.color, colours.on);
}

TEST(Decorations, TextFadesInWhenShownAndAnObjectGoesAfterItsLifeTime) {
    Widgets w;
    SceneObject& title = w.engine.CreateObject("Title");
    title.SetActive(false);
    auto& label = title.AddComponent<Label>();
    auto& fade = title.AddComponent<TextFadeIn>();
    fade.FadeInTime = 0.5f;
    fade.FinalColor = Color{1.0f, 0.9f, 0.8f, 1.0f};
    title.SetActive(true);
    EXPECT_EQ(label.color, (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    w.Run(0.25f);
    EXPECT_GT(label.color.a, 0.2f);
    EXPECT_LT(label.color.a, 0.8f);
    w.Run(0.35f);
    EXPECT_EQ(label.color, fade.FinalColor);

    SceneObject& spark = w.engine.CreateObject("Spark");
    spark.AddComponent<MyDestroyAfterTime>().LifeTime = 0.5f;
    const ObjectRef ref = spark.Ref();
    w.Run(0.4f);
    EXPECT_NE(ref.Get(), nullptr);
    w.Run(0.2f);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace rh
