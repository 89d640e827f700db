#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rh {

/// The backend without a device: keeps time like a real one and remembers what it would
/// have played, so headless runs and tests behave as with sound.
class NullAudioBackend : public AudioBackend {
public:
    /// `clips`: the clips that exist; empty means every name exists.
    explicit NullAudioBackend(std::size_t effectSources = 16, std::set<std::string> clips = {});

    std::string_view Name() const override { return "null"; }
    bool HasClip(std::string_view clip) const override;

    struct Started {
        std::size_t source;
        std::string clip;
        float volume;
        float pitch;
    };
    const std::vector<Started>& StartedVoices() const { return started_; }
    /// The theme last handed to the device and its volume.
    const std::string& DeviceTheme() const { return theme_; }
    float DeviceMusicVolume() const { return musicVolume_; }
    int MusicRestarts() const { return restarts_; }

protected:
    void StartVoice(std::size_t source, const std::string& clip, float volume, float pitch) override;
    void StopVoice(std::size_t) override {}
    void ApplyMusic(const std::string& theme, bool restarted, float volume) override;

private:
    std::set<std::string, std::less<>> clips_;
    std::vector<Started> started_;
    std::string theme_;
    float musicVolume_ = 0.0f;
    int restarts_ = 0;
};

}  // namespace rh
