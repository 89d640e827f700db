#pragma once

#include <cstdint>

namespace rh {

/// The clock of the frame loop. Seconds throughout.
struct Time {
    /// Seconds of the last frame, multiplied by the time scale.
    float deltaTime = 0.0f;
    /// Seconds of the last frame, whatever the time scale.
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since the engine started.
    double time = 0.0;
    /// Real seconds since the engine started.
    double unscaledTime = 0.0;
    /// Multiplies every frame's duration; 1 is real time, 0 stops scaled time.
    float timeScale = 1.0f;
    /// Number of frames ticked so far; the first Tick is frame 1.
    std::uint64_t frameCount = 0;
};

}  // namespace rh
