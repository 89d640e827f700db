/*
 * Resolves an effect's ranges and delay into one audio backend call, and decodes effects from
 * JSON, faulting keys it does not know.
 */
#include "shell/Sfx.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/content/FieldCodec.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"

namespace rh {

int Sfx::Play(Engine& engine, Random& variation, float delay) const {
    if (Clip.empty()) return -1;
    auto* audio = AudioSystem::Of(engine);
    if (!audio) return -1;
    // Equal ends skip the draw, so a fixed volume or pitch does not advance `variation`.
    const float volume = VolumeMin == VolumeMax ? VolumeMin : variation.Range(VolumeMin, VolumeMax);
    const float pitch = PitchMin == PitchMax ? PitchMin : variation.Range(PitchMin, PitchMax);
    // An explicit 0 overrides Delay; only a negative argument falls back to it.
    return audio->Backend().PlayEffect(Clip, delay < 0.0f ? Delay : delay, volume, pitch);
}

void DecodeField(const nlohmann::json& j, Sfx& out, const LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Fault(path, std::string("expected an effect object {\"Clip\", ...}, found ") + JsonKind(j));
    // Absent keys leave `out` as it was: on a fresh Sfx, {"Clip": "x", "VolumeMin": 0.8} keeps
    // VolumeMax at 1, so the volume varies from 0.8 to 1.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = JsonChild(path, key);
        if (key == "Clip") DecodeField(*it, out.Clip, ctx, at);
        else if (key == "VolumeMin") DecodeField(*it, out.VolumeMin, ctx, at);
        else if (key == "VolumeMax") DecodeField(*it, out.VolumeMax, ctx, at);
        else if (key == "PitchMin") DecodeField(*it, out.PitchMin, ctx, at);
        else if (key == "PitchMax") DecodeField(*it, out.PitchMax, ctx, at);
        else if (key == "Delay") DecodeField(*it, out.Delay, ctx, at);
        else ctx.Fault(at, "unknown field");
    }
}

}  // namespace rh
