#pragma once

#include <cstdint>
#include <vector>

#include "sheet/EmpireElement.h"
#include "sheet/FieldSaveData.h"

namespace rh {

class ElementColor;
class GameEvent;
class HarvestingBox;
class SpriteRenderer;

/// A field beyond a bridge of the construction sheet: locked until that bridge is built, it
/// holds the harvesting boxes (its children). Never eligible itself; only its boxes are.
class FieldController : public EmpireElement {
public:
    std::int32_t BridgeId = 0;
    GameEvent* OnStatusChangeEvent = nullptr;
    GameEvent* OnFullyHarvestedEvent = nullptr;
    /// The field's ground, tinted FieldColor.Color(unlocked); optional.
    SpriteRenderer* FieldRenderer = nullptr;
    const ElementColor* FieldColor = nullptr;
    /// Shown while the field is locked; optional.
    SceneObject* LockedMark = nullptr;

    bool IsUnlocked() const { return isUnlocked_; }
    bool IsFullyHarvested() const { return isFullyHarvested_; }
    std::vector<HarvestingBox*> Boxes() const;

    /// Unlocked follows the bridge's built flag; a change raises OnStatusChangeEvent.
    void StatusRefresh() override;
    /// Bound to the boxes' harvest and harvest-revoke events.
    void ResourceHarvestedHandle();

    FieldSaveData GenerateSaveDataField() const;
    void RestoreField(const FieldSaveData& data);

protected:
    void Start() override;

private:
    void LookRefresh();

    bool isUnlocked_ = false;
    bool isFullyHarvested_ = false;
};

}  // namespace rh
