#pragma once

#include "game/Counter.h"

namespace rh {

class Resource;

/// The stock of one resource. Flashes on any change. `SoundClip` is the resource's gain sound.
class CounterResource : public Counter {
public:
    CounterResource() { SoundClip = "harvest"; }

    const rh::Resource* Resource = nullptr;

protected:
    void UpdateContent(std::int32_t newValue, bool isFlash) override;
    std::int32_t DetermineValue() override;
};

}  // namespace rh
