/*
 * Records voice starts and the latest music state in place of playing them, while the base class
 * keeps the timing.
 */
#include "platform/audio/NullAudioBackend.h"

namespace rh {

NullAudioBackend::NullAudioBackend(std::size_t effectSources, std::set<std::string> clips)
    : AudioBackend(effectSources), clips_(clips.begin(), clips.end()) {}

bool NullAudioBackend::HasClip(std::string_view clip) const {
    if (clip.empty()) return false;
    return clips_.empty() || clips_.find(clip) != clips_.end();
}

void NullAudioBackend::StartVoice(std::size_t source, const std::string& clip, float volume, float pitch) {
    started_.push_back({source, clip, volume, pitch});
}

void NullAudioBackend::ApplyMusic(const std::string& theme, bool restarted, float volume) {
    // A stop also raises the revision, so the empty theme is excluded to count real starts alone.
    if (restarted && !theme.empty()) ++restarts_;
    theme_ = theme;
    musicVolume_ = volume;
}

}  // namespace rh
