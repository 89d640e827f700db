/*
 * Pays points as imperial spaces are completed, and catches up on spaces already complete when the
 * building is built or upgraded. Both paths go through ApplyReward, which marks a use along with
 * the payment. That usage counter tells the catch-up whether anything was paid before, so Undo and
 * OnUpgradeRevoked must take back exactly the uses that payments marked.
 */
#include "abilities/GainVPForEachImperialSpaceAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ConstructionBox.h"
#include "sheet/InnerBox.h"
#include "village/BuildingController.h"

namespace rh {

std::int32_t GainVPForEachImperialSpaceAbility::GetRewardQuantity() const {
    return VPAward + (Building() ? Building()->LevelIncludePending() : 0);
}

void GainVPForEachImperialSpaceAbility::ApplyReward(std::int32_t quantity) {
    BuildingUsageIncrease();
    RewardVPGainWithVFX(quantity);
}

bool GainVPForEachImperialSpaceAbility::PerformAction(SceneObject* sender) {
    if (!Building() || !Building()->IsBuilt() || !sender) return false;
    const auto* inner = sender->GetComponent<InnerBox>();
    if (!inner) return false;
    const auto* box = dynamic_cast<const ConstructionBox*>(inner->ParentBox);
    if (!box || !box->IsImperial) return false;
    const std::vector<InnerBox*>& boxes = box->InnerBoxes();
    // The space pays on the use that fills its last inner box; earlier uses return false and mark
    // nothing.
    if (!std::all_of(boxes.begin(), boxes.end(), [](const InnerBox* b) { return b->IsUsed(); })) return false;
    ApplyReward(GetRewardQuantity());
    return true;
}

void GainVPForEachImperialSpaceAbility::Undo(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !b->IsBuilt() || !sender) return;
    const auto* inner = sender->GetComponent<InnerBox>();
    // A box that is still used was not uncrossed, so no payment is reversed.
    if (!inner || inner->IsUsed()) return;
    const auto* box = dynamic_cast<const ConstructionBox*>(inner->ParentBox);
    if (!box || !box->IsImperial) return;
    // The space was crossed off until this undo: every other inner box of it is still paid.
    for (const InnerBox* other : box->InnerBoxes())
        if (other != inner && !other->IsUsed()) return;
    BuildingUsageDecrease();
}

std::int32_t GainVPForEachImperialSpaceAbility::CalculateNumberOfCrossedOffImperialConstructionBoxes() const {
    const std::vector<ConstructionBox*> boxes = Empire().ImperialConstructionBoxes();
    return static_cast<std::int32_t>(std::count_if(
        boxes.begin(), boxes.end(), [](const ConstructionBox* b) { return b && b->UsageCounter() > 0; }));
}

void GainVPForEachImperialSpaceAbility::OnBuildingBuiltOrUpgraded(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !sender || sender->GetComponent<BuildingController>() != b || !b->IsBuilt()) return;
    // Spaces paid earlier need just the one point that a new level adds. With VPAward 1 and 3
    // spaces, building at level 1 pays 2 * 3 = 6; the upgrade to level 2 adds 1 * 3, giving 9, the
    // full rate of 3 for each space. If no use is marked yet, the full rate applies even on an
    // upgrade.
    const std::int32_t a = b->UsageCounter() > 0 ? 1 : GetRewardQuantity();
    const std::int32_t n = CalculateNumberOfCrossedOffImperialConstructionBoxes();
    // Returning before ApplyReward leaves the counter at 0 when nothing is paid, so a later
    // catch-up still uses the full rate.
    if (a * n <= 0) return;
    ApplyReward(a * n);
    ReportActed();
    TriggerOnPerformAbilityEvents();
}

void GainVPForEachImperialSpaceAbility::OnUpgradeRevoked(SceneObject* sender) {
    BuildingController* b = Building();
    if (!b || !b->IsBuilt() || !sender || sender->GetComponent<BuildingController>() != b) return;
    // Undos come newest first, so the spaces are those the upgrade's catch-up counted: it paid,
    // and marked a use, when there was one.
    if (CalculateNumberOfCrossedOffImperialConstructionBoxes() > 0) BuildingUsageDecrease();
}

}  // namespace rh
