#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

/// A clip to play on demand, bound in content (a button's click plays its sound). Plays
/// through the engine's AudioSystem; without one (tests, headless) Play does nothing.
class SoundEffect : public Component {
public:
    /// The clip's name as the audio backend knows it ("tap", "confirm").
    std::string clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback rate; 1 is the clip as written.
    float pitch = 1.0f;

    void Play();
};

}  // namespace rh
