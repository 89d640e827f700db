#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/EngineSystem.h"

namespace rh {

class Engine;

/// Runs the audio backend on the frame loop (Late phase, real time: a paused game keeps its
/// music fading). Owns the backend.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    TickPhase Phase() const override { return TickPhase::Late; }
    void Tick(Engine& engine) override;
    AudioBackend& Backend() { return *backend_; }

    /// The engine's audio system (the first added), or nullptr. The same as
    /// Engine::GetSystem<AudioSystem>(), but after the first hit the pointer is kept in the
    /// engine's services: systems stay until the engine goes, and effects are played often.
    /// While no audio system exists in the process (headless runs) it answers nullptr without
    /// searching.
    static AudioSystem* Of(Engine& engine);

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace rh
