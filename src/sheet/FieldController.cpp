/*
 * Keeps a field's two flags in step with the game and tells listeners about changes. The unlocked
 * flag is recomputed from the bridge at each refresh, the harvested flag from the boxes' usage
 * counters when a harvest event arrives. Each new value is compared with the stored one, so a
 * repeated call raises nothing. Child order links a box to its saved record.
 */
#include "sheet/FieldController.h"

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ElementColor.h"
#include "sheet/BridgeController.h"
#include "sheet/HarvestingBox.h"

namespace rh {

std::vector<HarvestingBox*> FieldController::Boxes() const {
    std::vector<HarvestingBox*> out;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* b = Object().Child(i)->GetComponent<HarvestingBox>()) out.push_back(b);
    return out;
}

void FieldController::Start() { StatusRefresh(); }

void FieldController::StatusRefresh() {
    const BridgeController* bridge = EmpireOf(*this).GetBridge(BridgeId);
    const bool unlocked = bridge && bridge->isBuilt();
    // The look is redrawn even without a change, because RestoreField assigns the flag without
    // redrawing.
    if (unlocked == isUnlocked_) {
        LookRefresh();
        return;
    }
    // Stored before the event goes out, so that a listener asking IsUnlocked gets the new value.
    isUnlocked_ = unlocked;
    LookRefresh();
    if (OnStatusChangeEvent) OnStatusChangeEvent->Trigger(&Object());
}

void FieldController::LookRefresh() {
    if (FieldRenderer && FieldColor) FieldRenderer->color = FieldColor->Color(isUnlocked_);
    if (LockedMark) LockedMark->SetActive(!isUnlocked_);
}

void FieldController::ResourceHarvestedHandle() {
    // One unused box is enough to clear the flag, which lets the event fire again once a revoked
    // harvest is repeated.
    for (const HarvestingBox* b : Boxes()) {
        if (b->UsageCounter() <= 0) {
            isFullyHarvested_ = false;
            return;
        }
    }
    if (isFullyHarvested_) return;
    isFullyHarvested_ = true;
    if (OnFullyHarvestedEvent) OnFullyHarvestedEvent->Trigger(&Object());
}

FieldSaveData FieldController::GenerateSaveDataField() const {
    FieldSaveData data;
    data.Set(GenerateSaveData());
    data.IsUnlocked = isUnlocked_;
    data.IsFullyHarvested = isFullyHarvested_;
    data.BridgeId = BridgeId;
    const auto& all = Boxes();
    data.Boxes.reserve(all.size());
    for (const HarvestingBox* b : all) data.Boxes.push_back(b->GenerateSaveDataBox());
    return data;
}

void FieldController::RestoreField(const FieldSaveData& data) {
    Restore(data);
    isUnlocked_ = data.IsUnlocked;
    isFullyHarvested_ = data.IsFullyHarvested;
    BridgeId = data.BridgeId;
    const std::vector<HarvestingBox*> boxes = Boxes();
    // Stops at the shorter list: with 3 boxes and 2 records, the third box keeps its state.
    for (std::size_t k = 0; k < boxes.size() && k < data.Boxes.size(); ++k) boxes[k]->RestoreBox(data.Boxes[k]);
}

}  // namespace rh
