/*
 * Feeds hand-built SDL events to an InputMapper and checks the actions it returns, without opening
 * a window. Two helpers build the mouse and finger events, while key, text, quit and focus events
 * are filled in where they are used. Each test keeps one mapper for its whole run, and presses
 * carry over between calls, so the order of the Map calls matters. One event may give no action,
 * one or several.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/sdl/InputMapper.h"

namespace rh {
namespace {

// SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
// for a move, button for a press or release.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Here x and y are fractions of the window from 0 to 1, unlike the mouse helper's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputMapper, MouseAndFingersBecomePressesInDrawablePixelsEachCountedOnce) {
    InputMapper m;
    m.SetSizes({540, 960}, {1080, 1920});  // a high-DPI screen: two pixels a point
    using K = InputAction::Kind;

    auto a = m.Map(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, K::Down);
    EXPECT_EQ(a[0].id, 0);
    // Scaled by drawable over window size: 100 * 1080 / 540 = 200 and 200 * 1920 / 960 = 400.
    EXPECT_EQ(a[0].position, (Vec2{200, 400}));
    EXPECT_EQ(m.Map(Mouse(SDL_MOUSEMOTION, 110, 200))[0].kind, K::Move);
    EXPECT_EQ(m.Map(Mouse(SDL_MOUSEBUTTONUP, 110, 200))[0].kind, K::Up);
    EXPECT_EQ(m.Map(Mouse(SDL_MOUSEMOTION, 120, 200))[0].kind, K::Hover);
    EXPECT_TRUE(m.Map(Mouse(SDL_MOUSEBUTTONUP, 110, 200)).empty()) << "an up without a down";

    // A touch: the finger is the press; the mouse events SDL makes from it are dropped.
    a = m.Map(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kind, K::Down);
    // Finger ids are shifted up by one, so SDL's finger 0 does not collide with the mouse's id 0.
    EXPECT_EQ(a[0].id, 1);
    // Fractions scale straight to drawable pixels: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    EXPECT_EQ(a[0].position, (Vec2{540, 480}));
    EXPECT_TRUE(m.Map(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.Map(Mouse(SDL_MOUSEMOTION, 270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.Map(Mouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_EQ(m.Map(Finger(SDL_FINGERMOTION, 0, 0.5f, 0.3f))[0].kind, K::Move);
    EXPECT_EQ(m.Map(Finger(SDL_FINGERUP, 0, 0.5f, 0.3f))[0].kind, K::Up);
    // Touches SDL makes from the mouse are dropped too.
    EXPECT_TRUE(m.Map(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
    // A second finger has its own id.
    EXPECT_EQ(m.Map(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f))[0].id, 8);
}

TEST(InputMapper, EscapeIsBackClosingIsQuitAndLosingFocusCancels) {
    InputMapper m;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // Back, and the key itself for the game's keyboard.
    const auto escape = m.Map(key);
    ASSERT_EQ(escape.size(), 2u);
    EXPECT_EQ(escape[0].kind, InputAction::Kind::Back);
    EXPECT_EQ(escape[1].kind, InputAction::Kind::KeyDown);
    EXPECT_EQ(escape[1].key, KeyCode::Escape);
    key.key.repeat = 1;
    EXPECT_TRUE(m.Map(key).empty()) << "a held key is one back";
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_a;
    EXPECT_TRUE(m.Map(key).empty()) << "letters arrive as typed text, not keys";
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_BACKSPACE;
    // Unlike a mouse release, a key release is reported without an earlier press, and again on
    // each repeated call.
    ASSERT_EQ(m.Map(key).size(), 1u);
    EXPECT_EQ(m.Map(key)[0].kind, InputAction::Kind::KeyUp);
    EXPECT_EQ(m.Map(key)[0].key, KeyCode::Backspace);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9t\xC3\xA9");
    ASSERT_EQ(m.Map(text).size(), 1u);
    EXPECT_EQ(m.Map(text)[0].text, "\xC3\xA9t\xC3\xA9");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(m.Map(quit)[0].kind, InputAction::Kind::Quit);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Cancel must come first and Focus last.
    EXPECT_EQ(m.Map(focus)[0].kind, InputAction::Kind::Cancel);
    EXPECT_EQ(m.Map(focus).back().kind, InputAction::Kind::Focus);
}

}  // namespace
}  // namespace rh
