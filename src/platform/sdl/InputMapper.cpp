/*
 * Translates one SDL event at a time into zero or more input actions, with pointer positions in
 * drawable pixels. SetSizes has to follow the window's size, because Map converts mouse positions
 * from window points and finger positions from fractions of the window. Between events Map itself
 * changes only the left-button flag, which tells a drag from a hover and decides whether a release
 * is reported.
 */
#include "platform/sdl/InputMapper.h"

namespace rh {

namespace {
KeyCode KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::None;
    }
}
}  // namespace

void InputMapper::SetSizes(Vec2 windowPoints, Vec2 drawablePixels) {
    drawable_ = drawablePixels;
    // Each axis has its own scale: 800 drawable pixels over 400 window points give 2. A window
    // size of zero or less gives 1, which avoids the division.
    pointScale_ = {windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1.0f,
                   windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1.0f};
}

std::vector<InputAction> InputMapper::Map(const SDL_Event& e) {
    using K = InputAction::Kind;
    switch (e.type) {
        case SDL_QUIT: return {{K::Quit, 0, {}}};
        case SDL_KEYDOWN: {
            // Auto-repeat is dropped, so holding a key yields a single KeyDown.
            if (e.key.repeat != 0) return {};
            const KeyCode key = KeyOf(e.key.keysym.sym);
            std::vector<InputAction> out;
            // Escape and the Android back key yield two actions, Back first and then KeyDown;
            // their release yields only KeyUp.
            if (key == KeyCode::Escape) out.push_back({K::Back, 0, {}});
            if (key != KeyCode::None) out.push_back({K::KeyDown, 0, {}, key});
            return out;
        }
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(e.key.keysym.sym);
            if (key == KeyCode::None) return {};
            return {{K::KeyUp, 0, {}, key}};
        }
        case SDL_TEXTINPUT: return {{K::Text, 0, {}, KeyCode::None, e.text.text}};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Forgetting the press here means a button release arriving after the focus loss
                // yields no Up following the Cancel.
                mouseDown_ = false;
                return {{K::Cancel, 0, {}}, {K::Focus, 0, {}}};
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return {{K::Focus, 1, {}}};
            return {};
        case SDL_MOUSEBUTTONDOWN:
            // SDL also synthesises mouse events from touches; those are skipped because the finger
            // events already report them.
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
            // The reverse case: touches synthesised from the mouse would report each click twice.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
            // The mouse is pointer 0, so finger ids are shifted by one to keep SDL's finger 0
            // apart from it.
            const K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERUP ? K::Up : K::Move;
            // Finger positions are 0..1 across the window.
            return {{kind, static_cast<std::int64_t>(e.tfinger.fingerId) + 1,
                     {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y}}};
        }
        default: return {};
    }
}

}  // namespace rh
