#pragma once

#include "platform/tween/VolumeTarget.h"

#include <cstdint>
#include <string>

namespace rh {

/// The one music source: the theme playing and its volume (0..1, before the device's mix).
///
/// `Volume()` / `SetVolume()` are the volume target of a tween, so a fade can also be driven
/// from outside; `CrossFadeTo` has fades of its own (out-sine to silence, then the new theme
/// from 0 with in-sine) for callers without a tween.
class MusicSource : public VolumeTarget {
public:
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override;

    const std::string& Theme() const { return theme_; }
    bool IsPlaying() const { return !theme_.empty(); }
    /// Increases each time a theme (re)starts; a backend switches clips when it changes.
    std::uint64_t ThemeRevision() const { return revision_; }

    /// Plays `theme` rising to `targetVolume`. The same theme already playing: nothing.
    /// Nothing playing: starts it at volume 0 and fades in over `fadeIn` seconds. Another theme
    /// playing: fades it out over `fadeOut` seconds, then starts `theme` as above.
    void CrossFadeTo(const std::string& theme, float targetVolume, float fadeOut, float fadeIn);
    /// Sets the volume at once and ends any fade (a music level change in the settings).
    void SetVolumeNow(float volume);
    void Stop();

    /// Advances the fades by dt real seconds.
    void Update(float dt);
    bool IsFading() const { return phase_ != Phase::Idle; }

private:
    enum class Phase { Idle, FadingOut, FadingIn };
    void StartTheme();

    std::string theme_;
    std::string nextTheme_;
    float volume_ = 0.0f;
    float targetVolume_ = 1.0f;
    float fadeOutTime_ = 0.0f;
    float fadeInTime_ = 0.0f;
    float fadeFrom_ = 0.0f;
    float elapsed_ = 0.0f;
    Phase phase_ = Phase::Idle;
    std::uint64_t revision_ = 0;
};

}  // namespace rh
