#pragma once

namespace rh {

/// Something with a volume that a tween can fade: audio sources and the music player.
/// Volume is linear gain, 0 (silent) to 1 (full).
class VolumeTarget {
public:
    virtual ~VolumeTarget() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

}  // namespace rh
