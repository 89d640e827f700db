#include "platform/sdl/InputMapper.h"

namespace rh {

void InputMapper::SetSizes(Vec2 windowPoints, Vec2 drawablePixels) {
    drawable_ = drawablePixels;
    pointScale_ = {windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1.0f,
                   windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1.0f};
}

std::vector<InputAction> InputMapper::Map(const SDL_Event& e) {
    using K = InputAction::Kind;
    switch (e.type) {
        case SDL_QUIT: return {{K::Quit, 0, {}}};
        case SDL_KEYDOWN:
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                return {{K::Back, 0, {}}};
            return {};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                mouseDown_ = false;
                return {{K::Cancel, 0, {}}};
            }
            return {};
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            mouseDown_ = true;
            return {{K::Down, 0, Scale(static_cast<float>(e.button.x), static_cast<float>(e.button.y))}};
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return {};
            mouseDown_ = false;
            return {{K::Up, 0, Scale(static_cast<float>(e.button.x), static_cast<float>(e.button.y))}};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return {{mouseDown_ ? K::Move : K::Hover, 0,
                     Scale(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
            const K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERUP ? K::Up : K::Move;
            // Finger positions are 0..1 across the window.
            return {{kind, static_cast<std::int64_t>(e.tfinger.fingerId) + 1,
                     {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y}}};
        }
        default: return {};
    }
}

}  // namespace rh
