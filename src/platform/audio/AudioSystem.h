#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/EngineSystem.h"

namespace rh {

/// Runs the audio backend on the frame loop (Late phase, real time: a paused game keeps its
/// music fading). Owns the backend.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    TickPhase Phase() const override { return TickPhase::Late; }
    void Tick(Engine& engine) override;
    AudioBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace rh
