#pragma once

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace rh {

/// The effect clips of the popups, fades and summary (made by the sound synth).
namespace ui_sound {
inline constexpr const char* kPopupShow = "popup_show";
inline constexpr const char* kPopupHide = "popup_hide";
inline constexpr const char* kBack = "back";
inline constexpr const char* kGameEnd = "game_end";
}  // namespace ui_sound

/// Plays an effect clip after `delaySeconds` through the engine's audio, if it has any; an
/// engine without audio (tests, headless runs) stays silent.
inline void PlayUiSound(Engine& engine, const std::string& clip, float delaySeconds = 0.0f) {
    if (auto* audio = AudioSystem::Of(engine)) audio->Backend().PlayEffect(clip, delaySeconds);
}

}  // namespace rh
