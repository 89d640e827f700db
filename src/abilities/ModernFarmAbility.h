#pragma once

#include <cstdint>

#include "abilities/BuildingPreRollAbility.h"

namespace rh {

class Resource;

/// Before each roll the player names one resource in the building's popup (ModernFarmContent);
/// once the roll's results are in the treasury, every resource die showing it pays one more
/// unit, up to GetRewardQuantity() dice (no cap when that is 0 or less). The choice stays until
/// the next popup replaces or clears it, and is saved with the game.
class ModernFarmAbility : public BuildingPreRollAbility {
public:
    /// Dice paid at level 0.
    std::int32_t DiceNumber = 1;
    /// Most dice paid at any level.
    std::int32_t DicesMax = 0;

    /// min(DiceNumber + level, DicesMax).
    std::int32_t GetRewardQuantity() const override;
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;
    const char* AbilityTypeName() const override { return "ModernFarmAbility"; }

    void SetResource(const Resource* selectedResource, bool isResourceSelected);
    bool IsResourceSelected() const { return isResourceSelected_; }
    const Resource* SelectedResource() const { return selectedResource_; }

    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override;
    void Restore(const BuildingAbilitySaveData* data) override;

protected:
    /// After the roll: the extra units for the dice showing the named resource.
    bool PerformAction(SceneObject* sender) override;

private:
    bool isResourceSelected_ = false;
    const Resource* selectedResource_ = nullptr;
};

}  // namespace rh
