#pragma once

#include <cstdint>
#include <memory>

#include "abilities/BuildingAbility.h"

namespace rh {

class HarvestingBox;

/// Base of the abilities that count something within a round in one counter (and, for two of
/// them, whether the round's reward was paid in a second one). NewTurn (wired to the round's
/// start) puts both to zero; the subclasses follow undo themselves. Saved as a
/// SimpleCounterAbilitySaveData.
class SimpleCounterAbility : public BuildingAbility {
public:
    void NewTurn();

    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override;
    /// A missing record or one of another type is logged and the ability starts from zero.
    void Restore(const BuildingAbilitySaveData* data) override;

    std::int32_t Counter() const { return counter_; }
    std::int32_t AdditionalCounter() const { return additionalCounter_; }

protected:
    /// The sender's harvesting box; nullptr for none.
    static HarvestingBox* HarvestOf(SceneObject* sender);
    /// Puts back a once-per-round counter after `taken` was undone: the paid mark goes down when
    /// the count falls back below `required` from at or above it, and the count stays at 0 or
    /// more.
    void UndoTowards(std::int32_t taken, std::int32_t required);
    /// v victory points, one icon each, the first after the building's collect delay.
    void VPGainWithIcons(std::int32_t vp);

    std::int32_t counter_ = 0;
    std::int32_t additionalCounter_ = 0;
};

}  // namespace rh
