#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// The stage of the round at which a modal ability is offered; None for the abilities that
/// only react to their game event.
enum class BuildingAbilityStage : std::int32_t { None = 0, PreRoll = 1, PostRoll = 2, PreTokenSelect = 3 };

/// What a building knows of the ability components on its object (the abilities live in a
/// higher folder and implement this): their reward quantity, their save records and, for the
/// modal ones, their stage and trigger.
///
/// Trigger protocol (the round stage machine relies on it): a Trigger that returns false has
/// already invoked callbackCancel when one was given; one that returns true has kept both
/// callbacks and invokes exactly one of them later.
class BuildingAbilityHook {
public:
    virtual ~BuildingAbilityHook() = default;

    virtual std::int32_t GetRewardQuantity() const = 0;
    /// The ability's record; an empty pointer when it saves nothing.
    virtual std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const = 0;
    /// The entry saved for this ability (nullptr when none was saved). A record of another
    /// type than the ability writes is logged and ignored.
    virtual void Restore(const BuildingAbilitySaveData* data) = 0;

    virtual BuildingAbilityStage ModalStage() const { return BuildingAbilityStage::None; }
    virtual bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
        (void)callbackOk;
        if (callbackCancel) callbackCancel();
        return false;
    }
};

}  // namespace rh
