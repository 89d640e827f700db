#include "platform/audio/AudioSystem.h"

#include "platform/scene/Engine.h"

namespace rh {

AudioSystem* AudioSystem::Of(Engine& engine) {
    ServiceRegistry& services = engine.Services();
    if (AudioSystem* known = services.Find<AudioSystem>()) return known;
    // Nothing is kept while the engine has none: one may be added later.
    AudioSystem* found = engine.GetSystem<AudioSystem>();
    if (found) services.Provide<AudioSystem>(found);
    return found;
}

void AudioSystem::Tick(Engine& engine) { backend_->Update(engine.GetTime().unscaledDeltaTime); }

}  // namespace rh
