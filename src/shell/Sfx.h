#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rh {

class Engine;
struct LoadContext;
class Random;

/// One sound effect as configured: a clip, volume and pitch ranges and a default delay. It
/// plays on the next source of the audio backend's ring, its volume scaled by the player's
/// sound level there. A record without clip plays nothing.
struct Sfx {
    std::string Clip;
    float VolumeMin = 1.0f;
    float VolumeMax = 1.0f;
    float PitchMin = 1.0f;
    float PitchMax = 1.0f;
    /// Seconds before the sound starts when the caller gives no delay (a negative one).
    float Delay = 0.0f;

    /// Plays it through the engine's audio (silent without one); values between a range's ends
    /// are drawn from `variation`. Returns the source used, or -1 when nothing plays.
    int Play(Engine& engine, Random& variation, float delay = -1.0f) const;
};

/// Reads {"Clip", "VolumeMin", "VolumeMax", "PitchMin", "PitchMax", "Delay"} (all optional).
void DecodeField(const nlohmann::json& j, Sfx& out, const LoadContext& ctx, const std::string& path);

}  // namespace rh
