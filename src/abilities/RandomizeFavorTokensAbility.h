#pragma once

#include "abilities/BuildingPreTokenSelectAbility.h"

namespace rh {

/// Before the favor tokens are chosen: allows one re-draw of the tokens on the table, once per
/// round. Its event is the re-draw (OnTokensRandomized): the permission is withdrawn and the
/// building counts as used for the round.
class RandomizeFavorTokensAbility : public BuildingPreTokenSelectAbility {
public:
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override {}
    void Cancel() override {}
    void OnTokensRandomized();
    const char* AbilityTypeName() const override { return "RandomizeFavorTokensAbility"; }

protected:
    /// The re-draw: OnTokensRandomized, acted when this building had allowed it.
    bool PerformAction(SceneObject* sender) override;

private:
    /// This building gave the permission in the current token selection.
    bool allowed_ = false;
};

}  // namespace rh
