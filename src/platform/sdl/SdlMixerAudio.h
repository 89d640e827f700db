#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rh {

/// The audio backend on SDL_mixer. Every clip is made by SoundSynth when the backend opens
/// (no sample files); effects play on mixer channels 0..N-1 (the ring), the music on channel N,
/// looping.
///
/// SDL_mixer has no pitch control: a pitched effect plays a resampled copy, made the first
/// time that pitch (rounded to 1/32) is asked for and kept.
class SdlMixerAudio : public AudioBackend {
public:
    /// Opens the device and makes the clips; nullptr (and a log line) when there is no device.
    static std::unique_ptr<SdlMixerAudio> Open(std::size_t effectSources = 16);
    /// The mixer if a device opens, else the null backend: never fails.
    static std::unique_ptr<AudioBackend> OpenOrNull(std::size_t effectSources = 16);
    ~SdlMixerAudio() override;

    std::string_view Name() const override { return "sdl_mixer"; }
    bool HasClip(std::string_view clip) const override { return clips_.find(clip) != clips_.end(); }

protected:
    void StartVoice(std::size_t source, const std::string& clip, float volume, float pitch) override;
    void StopVoice(std::size_t source) override;
    void ApplyMusic(const std::string& theme, bool restarted, float volume) override;

private:
    explicit SdlMixerAudio(std::size_t effectSources);
    struct Clip {
        std::vector<float> mono;
        std::vector<Sint16> stereo;  // the chunk's own buffer
        Mix_Chunk* chunk = nullptr;
        bool made = false;
        std::map<int, std::pair<std::vector<Sint16>, Mix_Chunk*>> pitched;
    };
    /// The clip, synthesised the first time it is played (start-up makes none).
    Clip& Made(const std::string& name, Clip& clip);
    Mix_Chunk* ChunkFor(Clip& clip, float pitch);
    static Mix_Chunk* MakeChunk(std::vector<Sint16>& stereo, const std::vector<float>& mono, float speed);

    std::map<std::string, Clip, std::less<>> clips_;
    int musicChannel_ = 0;
    std::string playingTheme_;
};

}  // namespace rh
