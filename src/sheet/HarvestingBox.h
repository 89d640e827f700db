#pragma once

#include <cstdint>

#include "sheet/EmpireElement.h"
#include "sheet/HarvestingBoxSaveData.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class ElementColor;
class FieldController;
class GameEvent;
class ResourceDisplay;
class SpriteRenderer;

/// One harvest of a field: its resource container, once, for Peons peons of the harvest
/// action, or for nothing while the play modifiers harvest that resource for free. Eligible
/// only while the field is unlocked and the box not yet used.
class HarvestingBox : public EmpireElement {
public:
    FieldController* ParentField = nullptr;
    std::int32_t Peons = 1;
    ResourceDisplay* ResourcesDisplay = nullptr;
    const ElementColor* BackgroundColor = nullptr;
    SpriteRenderer* Background = nullptr;
    /// The check drawn over a harvested box; optional.
    SpriteRenderer* CheckMark = nullptr;
    GameEvent* OnHarvestEvent = nullptr;
    GameEvent* OnHarvestRevokeEvent = nullptr;

    /// What a harvest gains; no resource and 0 without a display.
    ResourceContainer ResourcesContainer() const;
    bool IsHarvestedForFree() const;

    void StatusRefresh() override;
    /// After the gain: the harvest sound and flying icons, usage up (OnUseEvent), then
    /// OnHarvestEvent, and the tutorial's wood step.
    void Harvest();
    /// The base decrease, then OnHarvestRevokeEvent.
    void UsageDecrease() override;
    /// Gives the harvest command when the box is eligible in the empire-expanding stage;
    /// false when it could not be given (the tap's own work, for the bot and tests too).
    bool TapAction();

    HarvestingBoxSaveData GenerateSaveDataBox() const;
    void RestoreBox(const HarvestingBoxSaveData& data);

protected:
    void Start() override;
    void Tapped() override;
};

}  // namespace rh
