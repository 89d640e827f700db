#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/KeyInput.h"
#include "platform/math/Vec2.h"

namespace rh {

/// What one SDL event means to the game, in drawable pixels (the canvas's pixels; on a
/// high-DPI screen these are more than the window's points).
struct InputAction {
    enum class Kind { Down, Move, Up, Hover, Back, Quit, Cancel, KeyDown, KeyUp, Text, Focus };
    Kind kind;
    /// Press id: 0 for the mouse, the SDL finger id + 1 for a finger.
    std::int64_t id = 0;
    Vec2 position;
    /// KeyDown / KeyUp: the key; Text: the typed UTF-8; Focus: gained (id 1) or lost (id 0).
    KeyCode key = KeyCode::None;
    std::string text;
};

/// Turns SDL mouse, finger and key events into presses, each counted once: SDL's emulated
/// mouse events of a touch (and emulated touches of a mouse) are dropped, so a tap is one
/// press, not two. Escape and the Android back key raise Back; closing the window Quit;
/// losing focus Cancel (every press is let go without a click). The keys the game knows also
/// come as KeyDown / KeyUp (Escape and back as Escape; repeats dropped), typed text as Text, and
/// the window's focus as Focus.
class InputMapper {
public:
    /// Window size in points and drawable size in pixels, read every frame.
    void SetSizes(Vec2 windowPoints, Vec2 drawablePixels);
    std::vector<InputAction> Map(const SDL_Event& event);

private:
    Vec2 Scale(float x, float y) const { return {x * pointScale_.x, y * pointScale_.y}; }

    Vec2 drawable_{540.0f, 960.0f};
    Vec2 pointScale_{1.0f, 1.0f};
    bool mouseDown_ = false;
};

}  // namespace rh
