#include "platform/audio/AudioSystem.h"

#include "platform/scene/Engine.h"

namespace rh {

// Unscaled time drives effect delays and music fades alike.
void AudioSystem::Tick(Engine& engine) { backend_->Update(engine.GetTime().unscaledDeltaTime); }

}  // namespace rh
