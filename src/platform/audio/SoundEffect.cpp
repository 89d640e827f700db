/*
 * Plays the clip without delay through the engine's audio system; an empty name does nothing.
 */
#include "platform/audio/SoundEffect.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace rh {

void SoundEffect::Play() {
    if (clip.empty()) return;
    if (auto* audio = AudioSystem::Of(GetEngine())) audio->Backend().PlayEffect(clip, 0.0f, volume, pitch);
}

}  // namespace rh
