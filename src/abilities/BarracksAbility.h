#pragma once

#include "abilities/BuildingPostRollAbility.h"

namespace rh {

/// Asks whether to trade one peon for level + 1 victory points when the worker die does not
/// show 4. Marks the building used only when the player accepts.
class BarracksAbility : public BuildingPostRollAbility {
public:
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "BarracksAbility"; }
};

}  // namespace rh
