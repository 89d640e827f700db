#pragma once

namespace rh {

class GamePlayController;

/// The attachment of one game's touch relay (TouchRelay::Of its engine): while the gameplay
/// controller is enabled the relay hears its engine's touch layer, and it passes on only the
/// fingers that are not over the UI while the running empire is in its expanding stage, so a
/// tap on a popup or the HUD never acts on the sheet under it. Owned by the controller, which
/// calls these from its own Awake, OnEnable, OnDisable and OnDestroy.
class GameFingers {
public:
    explicit GameFingers(GamePlayController& game) : game_(&game) {}

    void FilterSet();
    void FilterClear();
    void Attach();
    void Detach();

private:
    GamePlayController* game_;
};

}  // namespace rh
