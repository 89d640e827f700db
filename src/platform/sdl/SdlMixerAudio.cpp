/*
 * Plays synthesised clips through SDL_mixer, with one channel per effect source and one more for
 * music. Opening only registers clip names; the first play of a name synthesises its samples and
 * keeps them with a chunk, and other pitches are resampled from those same samples. The chunks
 * point into buffers held by the clip table, so playback must stop before that table goes.
 */
#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/log/Log.h"

namespace rh {

namespace {
// Maps 0..1 onto the mixer's 0..128 scale, so 0.5 gives 64; values outside that range are clamped
// first.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudio::SdlMixerAudio(std::size_t effectSources) : AudioBackend(effectSources) {}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::size_t effectSources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    // The exact format our clips are made in; SDL converts for the device if it must.
    if (Mix_OpenAudioDevice(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Info(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Created only once both the subsystem and the device are open, because the destructor closes
    // both unconditionally.
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(effectSources));
    // With 16 sources the effects take channels 0 to 15 and the music takes 16, so 17 channels are
    // allocated.
    audio->musicChannel_ = static_cast<int>(effectSources);
    Mix_AllocateChannels(audio->musicChannel_ + 1);
    for (const auto* names : {&SoundSynth::EffectNames(), &SoundSynth::ThemeNames()}) {
        // Indexing inserts an empty clip, so HasClip knows the name before any sound is made.
        for (const std::string& name : *names) audio->clips_[name];
    }
    Log::Info("audio: " + std::to_string(audio->clips_.size()) + " clips (made when first played) on " +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return audio;
}

std::unique_ptr<AudioBackend> SdlMixerAudio::OpenOrNull(std::size_t effectSources) {
    if (auto mixer = Open(effectSources)) return mixer;
    Log::Info("audio: playing silently (null backend)");
    return std::make_unique<NullAudioBackend>(effectSources);
}

SdlMixerAudio::~SdlMixerAudio() {
    // -1 halts all channels before their chunks go. Mix_FreeChunk leaves the sample buffers alone,
    // since these chunks only borrow them; the vectors free them later.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) {
        Mix_FreeChunk(clip.chunk);
        for (auto& [key, pitched] : clip.pitched) Mix_FreeChunk(pitched.second);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned chunk borrows the stereo buffer instead of copying it, so that vector must stay
// unchanged while the chunk lives.
Mix_Chunk* SdlMixerAudio::MakeChunk(std::vector<Sint16>& stereo, const std::vector<float>& mono, float speed) {
    // Linear resampling: playing `speed` times faster raises the pitch by that factor.
    const std::size_t frames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(mono.size()) / speed));
    stereo.assign(frames * 2, 0);
    for (std::size_t i = 0; i < frames && !mono.empty(); ++i) {
        // At speed 1.5, output frame 3 reads position 4.5, halfway between samples 4 and 5.
        // Indices are capped at the last sample.
        const double at = static_cast<double>(i) * speed;
        const std::size_t k = static_cast<std::size_t>(at);
        const float frac = static_cast<float>(at - static_cast<double>(k));
        const float a = mono[std::min(k, mono.size() - 1)];
        const float b = mono[std::min(k + 1, mono.size() - 1)];
        const float v = std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
        const Sint16 s = static_cast<Sint16>(std::lround(v * 32767.0f));
        stereo[i * 2] = s;
        stereo[i * 2 + 1] = s;
    }
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stereo.data()),
                             static_cast<Uint32>(stereo.size() * sizeof(Sint16)));
}

SdlMixerAudio::Clip& SdlMixerAudio::Made(const std::string& name, Clip& clip) {
    if (!clip.made) {
        clip.mono = SoundSynth::Make(name);
        clip.chunk = MakeChunk(clip.stereo, clip.mono, 1.0f);
        clip.made = true;
    }
    return clip;
}

Mix_Chunk* SdlMixerAudio::ChunkFor(Clip& clip, float pitch) {
    // Pitch 1.1 gives 35.2, hence key 35 and speed 1.09375; whatever rounds to 32 plays the
    // unpitched chunk.
    const int key = static_cast<int>(std::lround(pitch * 32.0f));
    if (key == 32) return clip.chunk;
    auto it = clip.pitched.find(key);
    if (it == clip.pitched.end()) {
        // Map nodes stay put when others are added, so the buffer the chunk points into does not
        // move.
        auto& entry = clip.pitched[key];
        entry.second = MakeChunk(entry.first, clip.mono, static_cast<float>(key) / 32.0f);
        return entry.second;
    }
    return it->second.second;
}

void SdlMixerAudio::StartVoice(std::size_t source, const std::string& name, float volume, float pitch) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    Mix_Chunk* chunk = ChunkFor(Made(it->first, it->second), pitch);
    if (!chunk) return;
    const int channel = static_cast<int>(source);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlMixerAudio::StopVoice(std::size_t source) { Mix_HaltChannel(static_cast<int>(source)); }

void SdlMixerAudio::ApplyMusic(const std::string& theme, bool restarted, float volume) {
    // The same theme without a restart only has its volume updated. An unknown theme leaves the
    // channel halted and playingTheme_ empty.
    if (restarted || theme != playingTheme_) {
        Mix_HaltChannel(musicChannel_);
        playingTheme_.clear();
        auto it = clips_.find(theme);
        if (it != clips_.end() && Made(it->first, it->second).chunk) {
            Mix_PlayChannel(musicChannel_, it->second.chunk, -1);
            playingTheme_ = theme;
        }
    }
    Mix_Volume(musicChannel_, MixVolume(volume));
}

}  // namespace rh
