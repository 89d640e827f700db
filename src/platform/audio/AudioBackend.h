#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/MusicSource.h"

namespace rh {

/// Where sounds go: a fixed ring of effect sources and one music source.
///
/// `PlayEffect` puts a clip on the next source of the ring (the oldest; when more effects
/// overlap than there are sources the oldest is cut off) and starts it after a delay.
/// Nothing is created while playing: the ring is made once. A concrete backend (the SDL
/// mixer, or the null backend when there is no device) only starts and stops voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    virtual std::string_view Name() const = 0;
    /// Whether a clip (effect or theme) of that name exists.
    virtual bool HasClip(std::string_view clip) const = 0;

    /// Plays an effect: volume 0..1, pitch as a speed factor (1 = as made), delay in seconds.
    /// The volume is scaled by the effects level. Returns the source used, or -1 when the clip
    /// does not exist or the scaled volume is 0 (nothing plays, no source is taken).
    int PlayEffect(const std::string& clip, float delaySeconds = 0.0f, float volume = 1.0f, float pitch = 1.0f);
    /// The player's sound level, 0..1, multiplying every effect's volume; at 0 nothing plays.
    void SetEffectsLevel(float level);
    float EffectsLevel() const { return effectsLevel_; }
    MusicSource& Music() { return music_; }
    const MusicSource& Music() const { return music_; }
    std::size_t EffectSourceCount() const { return sources_.size(); }

    /// Advances delays and fades by dt real seconds and hands the result to the device.
    void Update(float dt);

protected:
    explicit AudioBackend(std::size_t effectSources);

    /// Starts a clip on a source, cutting off whatever it played.
    virtual void StartVoice(std::size_t source, const std::string& clip, float volume, float pitch) = 0;
    virtual void StopVoice(std::size_t source) = 0;
    /// The music source's state: `theme` (empty: silence), restart when `restarted`.
    virtual void ApplyMusic(const std::string& theme, bool restarted, float volume) = 0;

private:
    struct Source {
        std::string clip;
        float volume = 0.0f;
        float pitch = 1.0f;
        float delayLeft = 0.0f;
        bool pending = false;
    };
    std::vector<Source> sources_;
    std::size_t next_ = 0;
    float effectsLevel_ = 1.0f;
    MusicSource music_;
    std::uint64_t appliedRevision_ = 0;
};

}  // namespace rh
