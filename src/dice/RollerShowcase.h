#pragma once

#include "dice/RollerHost.h"
#include "platform/scene/Component.h"

namespace rh {

class RollerController;

/// Opens a roller with the round's usual dice (three resource dice and the worker die, three
/// attempts) when it starts, standing in for the game: no save, no tutorial, no instant roll.
/// For the "Roller" scene, which shows the roller on its own (screenshots, trying the throw).
class RollerShowcase : public Component, public RollerHost {
public:
    RollerController* Roller = nullptr;

    void GameSave() override {}
    bool InstantRollEnabled() const override { return false; }
    std::optional<std::array<int, 4>> ScriptedRoll() const override { return std::nullopt; }
    void ScriptedRollShown() override {}

protected:
    void Start() override;
};

}  // namespace rh
