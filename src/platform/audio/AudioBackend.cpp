/*
 * Schedules effects over a ring of sources and passes the music state to the device hooks.
 * PlayEffect claims the next source and starts it at once or leaves it pending. Update starts
 * pending clips as their delays run out, then advances the music and hands it over, on silent
 * frames too.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>

namespace rh {

AudioBackend::AudioBackend(std::size_t effectSources) : sources_(std::max<std::size_t>(1, effectSources)) {}

int AudioBackend::PlayEffect(const std::string& clip, float delaySeconds, float volume, float pitch) {
    if (!HasClip(clip)) return -1;
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) * effectsLevel_ : 0.0f;
    if (!(volume > 0.0f)) return -1;
    const std::size_t index = next_;
    next_ = (next_ + 1) % sources_.size();
    Source& s = sources_[index];
    // Runs before the refill, so a reused source falls silent during its new delay; a clip still
    // pending there is dropped unplayed.
    StopVoice(index);
    s.clip = clip;
    s.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // Pitch outside this range is no longer the same sound; keep it within.
    s.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
    s.delayLeft = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0f;
    s.pending = true;
    if (s.delayLeft <= 0.0f) {
        s.pending = false;
        StartVoice(index, s.clip, s.volume, s.pitch);
    }
    return static_cast<int>(index);
}

void AudioBackend::SetEffectsLevel(float level) {
    effectsLevel_ = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
}

void AudioBackend::Update(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        Source& s = sources_[i];
        if (!s.pending) continue;
        s.delayLeft -= dt;
        if (s.delayLeft > 0.0f) continue;
        s.pending = false;
        StartVoice(i, s.clip, s.volume, s.pitch);
    }
    music_.Update(dt);
    // The revision also catches a theme restarted under the same name, which comparing names would
    // miss.
    const bool restarted = music_.ThemeRevision() != appliedRevision_;
    appliedRevision_ = music_.ThemeRevision();
    ApplyMusic(music_.Theme(), restarted, music_.Volume());
}

}  // namespace rh
