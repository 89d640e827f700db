#pragma once

#include "platform/scene/EngineSystem.h"

namespace rh {

/// The frame's end for the game save (Late phase): the engine's save service serialises the
/// newest save asked for during the frame, once. The save service adds it to its engine.
class GameSaveFrameEnd final : public EngineSystem {
public:
    TickPhase Phase() const override { return TickPhase::Late; }
    void Tick(Engine& engine) override;
};

}  // namespace rh
