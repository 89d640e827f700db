#pragma once

#include "game/Counter.h"

namespace rh {

/// Victory points. Flashes only when they rise: points lost to an undo change quietly.
class CounterVP : public Counter {
public:
    CounterVP() { SoundClip = "vp_gain"; }

protected:
    void UpdateContent(std::int32_t newValue, bool isFlash) override;
    std::int32_t DetermineValue() override;
};

}  // namespace rh
