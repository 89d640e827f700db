#include "platform/audio/AudioSystem.h"

#include <atomic>

#include "platform/scene/Engine.h"

namespace rh {

namespace {
/// How many audio systems exist in the process. None: no engine can find one, so a lookup
/// needs no search. A count of instances of a type, not game state; atomic because engines
/// may live on different threads.
std::atomic<int> liveAudioSystems{0};
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    liveAudioSystems.fetch_add(1, std::memory_order_relaxed);
}

AudioSystem::~AudioSystem() { liveAudioSystems.fetch_sub(1, std::memory_order_relaxed); }

AudioSystem* AudioSystem::Of(Engine& engine) {
    ServiceRegistry& services = engine.Services();
    if (AudioSystem* known = services.Find<AudioSystem>()) return known;
    if (liveAudioSystems.load(std::memory_order_relaxed) == 0) return nullptr;
    // Nothing is kept while the engine has none: one may be added later.
    AudioSystem* found = engine.GetSystem<AudioSystem>();
    if (found) services.Provide<AudioSystem>(found);
    return found;
}

// Unscaled time drives effect delays and music fades alike.
void AudioSystem::Tick(Engine& engine) { backend_->Update(engine.GetTime().unscaledDeltaTime); }

}  // namespace rh
