/*
 * Plays one theme at a time and moves its volume through a small state machine. CrossFadeTo picks
 * the next theme, Update fades the old one to silence, and StartTheme swaps the names and begins
 * the rise. The revision counter tells the backend to switch clips.
 */
#include "platform/audio/MusicSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rh {

namespace {
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> * 0.5f); }
float InSine(float t) { return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f); }
}  // namespace

void MusicSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void MusicSource::SetVolumeNow(float volume) {
    SetVolume(volume);
    targetVolume_ = volume_;
    if (phase_ == Phase::FadingIn) phase_ = Phase::Idle;
}

void MusicSource::CrossFadeTo(const std::string& theme, float targetVolume, float fadeOut, float fadeIn) {
    targetVolume_ = Clamp01(targetVolume);
    fadeInTime_ = std::max(0.0f, fadeIn);
    fadeOutTime_ = std::max(0.0f, fadeOut);
    if (theme.empty()) {
        Stop();
        return;
    }
    if (phase_ == Phase::FadingOut) {
        // Already leaving the old theme: only the destination changes.
        nextTheme_ = theme;
        return;
    }
    if (theme == theme_) return;
    nextTheme_ = theme;
    if (!IsPlaying()) {
        StartTheme();
        return;
    }
    phase_ = Phase::FadingOut;
    // The fade starts from the current volume, so interrupting a fade-in causes no jump.
    fadeFrom_ = volume_;
    elapsed_ = 0.0f;
    if (fadeOutTime_ <= 0.0f) StartTheme();
}

// Expects nextTheme_ to be set, and consumes it. The revision goes up even when the name is
// unchanged.
void MusicSource::StartTheme() {
    theme_ = nextTheme_;
    nextTheme_.clear();
    ++revision_;
    volume_ = 0.0f;
    elapsed_ = 0.0f;
    phase_ = Phase::FadingIn;
    if (fadeInTime_ <= 0.0f) {
        volume_ = targetVolume_;
        phase_ = Phase::Idle;
    }
}

void MusicSource::Stop() {
    theme_.clear();
    nextTheme_.clear();
    phase_ = Phase::Idle;
    volume_ = 0.0f;
    ++revision_;
}

void MusicSource::Update(float dt) {
    if (phase_ == Phase::Idle || !(dt > 0.0f)) return;
    elapsed_ += dt;
    if (phase_ == Phase::FadingOut) {
        // A zero fade-out set mid-fade divides to infinity, which min turns into 1, so the fade
        // ends on this step.
        const float t = std::min(1.0f, elapsed_ / fadeOutTime_);
        // Falls fast at first: from 0.8, halfway through, 0.8 * (1 - 0.707) leaves about 0.23.
        volume_ = fadeFrom_ * (1.0f - OutSine(t));
        if (t >= 1.0f) StartTheme();
        return;
    }
    const float t = std::min(1.0f, elapsed_ / fadeInTime_);
    volume_ = targetVolume_ * InSine(t);
    if (t >= 1.0f) phase_ = Phase::Idle;
}

}  // namespace rh
