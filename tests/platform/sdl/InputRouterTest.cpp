#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/ShippedContent.h"
#include "platform/sdl/TouchLayerSink.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/input/KeyInput.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "shell/MainMenu.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh {
namespace {

/// The window's input path without a window: SDL events through the mapper and the router
/// to the UI pointer and the touch layer, over the shipped main menu in a 540 x 960 window.
class InputRouterTest : public ::testing::Test {
protected:
    static constexpr Vec2 kWindow{540.0f, 960.0f};

    InputRouterTest() : sink(shipped.touch, shipped.engine), router(shipped.engine) {
        mapper.SetSizes(kWindow, kWindow);
        router.AddPressSink(sink);
        for (Canvas* c : Canvas::AllCanvases(shipped.engine)) c->screenSize = kWindow;
        for (Camera* c : Camera::AllCameras(shipped.engine)) c->screenSize = kWindow;
        shipped.touch.OnFingerDown.Connect([this](const Finger& f) { downs.push_back(f); });
        shipped.touch.OnFingerTap.Connect([this](const Finger&) { ++taps; });
        panel = MainMenu::Shown(shipped.engine);
        if (panel && panel->Play) panel->Play->OnClick.AddListener([this](const ActionArgs&) { ++plays; });
    }

    Vec2 CentreOf(const Button& b) const {
        const float scale = kWindow.x / 1080.0f;  // the canvas is 1080 units wide here
        return b.Object().GetComponent<RectTransform>()->CanvasRect().Center() * scale;
    }

    /// A finger press and release at a window pixel, each followed, as SDL does on a touch
    /// screen, by the mouse event it emulates from the touch.
    void TouchTap(Vec2 px) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = px.x / kWindow.x;
        e.tfinger.y = px.y / kWindow.y;
        router.Feed(mapper, e);
        router.Feed(mapper, EmulatedMouse(SDL_MOUSEBUTTONDOWN, px));
        e.type = SDL_FINGERUP;
        router.Feed(mapper, e);
        router.Feed(mapper, EmulatedMouse(SDL_MOUSEBUTTONUP, px));
        shipped.engine.Tick(1.0f / 60.0f);
    }
    static SDL_Event EmulatedMouse(Uint32 type, Vec2 px) {
        SDL_Event m{};
        m.type = type;
        m.button.which = SDL_TOUCH_MOUSEID;
        m.button.button = SDL_BUTTON_LEFT;
        m.button.x = static_cast<Sint32>(px.x);
        m.button.y = static_cast<Sint32>(px.y);
        return m;
    }

    test::ShippedContent shipped;
    TouchLayerSink sink;
    InputMapper mapper;
    InputRouter router;
    MainMenu* panel = nullptr;
    std::vector<Finger> downs;
    int taps = 0;
    int plays = 0;
};

TEST_F(InputRouterTest, ATouchOnAButtonClicksOnceAndReachesTheTouchLayerAsOverTheUi) {
    ASSERT_TRUE(shipped.faults.empty()) << shipped.faults.front().ToString();
    ASSERT_TRUE(panel && panel->Play);
    TouchTap(CentreOf(*panel->Play));
    EXPECT_EQ(plays, 1) << "the emulated mouse press must not click a second time";
    ASSERT_EQ(downs.size(), 1u) << "one finger, not a finger and a mouse";
    EXPECT_TRUE(downs[0].isOverGui);
    EXPECT_TRUE(downs[0].startedOverGui);
    EXPECT_EQ(taps, 1);

    // Between the tagline and the buttons only the background shows, which is no raycast
    // target: the finger reaches the game as one off the UI, and nothing is clicked.
    downs.clear();
    TouchTap({kWindow.x * 0.5f, 790.0f * kWindow.x / 1080.0f});
    EXPECT_EQ(plays, 1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_FALSE(downs[0].isOverGui);
}

TEST_F(InputRouterTest, EscapeOnTheMainMenuAsksBeforeQuitting) {
    ASSERT_TRUE(shipped.faults.empty()) << shipped.faults.front().ToString();
    // With the game scene, as the app runs: its popups layer asks the question.
    shipped.engine.AddSystem<KeyInput>();
    shipped.engine.AddSystem<Timers>(shipped.engine);
    shipped.engine.AddSystem<TweenRunner>(shipped.engine);
    shipped.content.Templates().LoadScene("Gameplay", shipped.engine, &shipped.faults);
    ASSERT_TRUE(shipped.faults.empty()) << shipped.faults.front().ToString();
    auto escape = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        router.Feed(mapper, e);
        shipped.engine.Tick(1.0f / 60.0f);
    };
    auto shownPopup = [&] {
        for (int i = 0; i < 120; ++i) shipped.engine.Tick(1.0f / 60.0f);  // the popup comes in
        return PopupsManager::ActivePopupIn(shipped.engine);
    };
    escape(SDL_KEYDOWN);
    escape(SDL_KEYUP);
    EXPECT_FALSE(shipped.host.QuitRequested()) << "Escape asks first";
    Popup* asked = shownPopup();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->ShownType(), PopupType::YesNo);

    // Escape again answers the question in front (No): the menu stays, nothing quits.
    escape(SDL_KEYDOWN);
    escape(SDL_KEYUP);
    EXPECT_FALSE(shipped.host.QuitRequested());
    for (int i = 0; i < 120; ++i) shipped.engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(PopupsManager::ActivePopupIn(shipped.engine), nullptr);
    EXPECT_NE(MainMenu::Shown(shipped.engine), nullptr);

    // Asked again and answered Yes, the app quits.
    escape(SDL_KEYDOWN);
    asked = shownPopup();
    ASSERT_NE(asked, nullptr);
    ASSERT_NE(asked->ButtonYes, nullptr);
    asked->ButtonYes->Click();
    for (int i = 0; i < 120 && !shipped.host.QuitRequested(); ++i) shipped.engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(shipped.host.QuitRequested());
}

}  // namespace
}  // namespace rh
