#pragma once

#include "abilities/PostRollPopupAbility.h"

namespace rh {

/// Opens the building's popup only when a resource die shows TriggerWhenResourceIsRolled; what
/// the player may do is the content's (MythicTreeContent). Not offered, it marks the building
/// used for the round.
class TriggerIfResourceIsRolledPostRollAbility : public PostRollPopupAbility {
public:
    const Resource* TriggerWhenResourceIsRolled = nullptr;

    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    const char* AbilityTypeName() const override { return "TriggerIfResourceIsRolledPostRollAbility"; }
};

}  // namespace rh
