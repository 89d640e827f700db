/*
 * Pays points for completed fields, both as each one fills and as a catch-up when the building is
 * built or upgraded. Payments mark a use through ApplyReward, and the catch-up reads that counter
 * to choose between the full rate and a top-up. The two undo handlers lower the counter again,
 * which keeps that choice right after an undone round.
 */
#include "abilities/GainVPWhenFieldFullyHarvestedAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/FieldController.h"
#include "sheet/HarvestingBox.h"
#include "village/BuildingController.h"

namespace rh {

std::int32_t GainVPWhenFieldFullyHarvestedAbility::GetRewardQuantity() const {
    return RewardAmount + (Building() ? Building()->LevelIncludePending() : 0);
}

void GainVPWhenFieldFullyHarvestedAbility::ApplyReward(std::int32_t quantity) {
    BuildingUsageIncrease();
    RewardVPGainWithVFX(quantity);
}

bool GainVPWhenFieldFullyHarvestedAbility::PerformAction(SceneObject*) {
    // Asks for a built building rather than a working one, and trusts the event for the field
    // being full, since the sender is not read.
    if (!Building() || !Building()->IsBuilt()) return false;
    ApplyReward(GetRewardQuantity());
    return true;
}

std::int32_t GainVPWhenFieldFullyHarvestedAbility::CalculateNumberOfFullyHarvestedFields() const {
    const std::vector<FieldController*> fields = Empire().Fields();
    return static_cast<std::int32_t>(std::count_if(
        fields.begin(), fields.end(), [](const FieldController* f) { return f && f->IsFullyHarvested(); }));
}

void GainVPWhenFieldFullyHarvestedAbility::OnBuildingBuiltOrUpgraded(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !sender || sender->GetComponent<BuildingController>() != b || !b->IsBuilt()) return;
    // Once a use is marked, each full field is owed one more point for the new level. With
    // RewardAmount 2 at level 1, two fields pay 3 * 2 = 6; at level 2 they add 1 * 2, making 8, or
    // 4 a field.
    const std::int32_t a = b->UsageCounter() > 0 ? 1 : GetRewardQuantity();
    const std::int32_t n = CalculateNumberOfFullyHarvestedFields();
    if (a * n <= 0) return;
    ApplyReward(a * n);
    ReportActed();
    TriggerOnPerformAbilityEvents();
}

void GainVPWhenFieldFullyHarvestedAbility::OnUpgradeRevoked(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !b->IsBuilt() || !sender || sender->GetComponent<BuildingController>() != b) return;
    // With no full field the catch-up returned before marking a use, so there is none to take
    // back.
    if (CalculateNumberOfFullyHarvestedFields() > 0) BuildingUsageDecrease();
}

void GainVPWhenFieldFullyHarvestedAbility::Undo(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !b->IsBuilt() || !sender) return;
    const auto* box = sender->GetComponent<HarvestingBox>();
    const FieldController* field = box ? sender->GetComponentInParent<FieldController>() : nullptr;
    // A box still marked used has not been undone, and a sender outside a field cannot have
    // emptied one.
    if (!field || box->IsUsed()) return;
    // The field was full until this undo: every other box of it is still harvested.
    for (const HarvestingBox* other : field->Boxes())
        if (other != box && !other->IsUsed()) return;
    BuildingUsageDecrease();
}

}  // namespace rh
