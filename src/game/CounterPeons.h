#pragma once

#include "game/Counter.h"

namespace rh {

/// The general peon pool; the action-limited pools are not shown. Flashes on any change.
class CounterPeons : public Counter {
public:
    CounterPeons() { SoundClip = "worker_gain"; }

protected:
    void UpdateContent(std::int32_t newValue, bool isFlash) override;
    std::int32_t DetermineValue() override;
};

}  // namespace rh
