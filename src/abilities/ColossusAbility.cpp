/*
 * Sums matching harvests in the inherited counter and pays at most once until additionalCounter_
 * is back at 0, with Undo applying the same sender and resource filters before it takes a harvest
 * back.
 */
#include "abilities/ColossusAbility.h"

#include "sheet/HarvestingBox.h"

namespace rh {

bool ColossusAbility::PerformAction(SceneObject* sender) {
    if (!IsBuildingWorking()) return false;
    HarvestingBox* box = HarvestOf(sender);
    if (!box) return false;
    const ResourceContainer harvest = box->ResourcesContainer();
    if (!harvest.resource || harvest.resource != TestedResource) return false;
    counter_ += harvest.Quantity;
    // With RequiredQuantity 5, harvests of 3 then 2 pay; a later 4 is counted but pays nothing.
    if (counter_ >= RequiredQuantity && additionalCounter_ == 0) {
        RewardVPGainWithVFX();
        additionalCounter_ = 1;
    }
    return true;
}

void ColossusAbility::Undo(SceneObject* sender) {
    if (!IsBuildingWorking()) return;
    HarvestingBox* box = HarvestOf(sender);
    if (!box) return;
    const ResourceContainer harvest = box->ResourcesContainer();
    if (!harvest.resource || harvest.resource != TestedResource) return;
    UndoTowards(harvest.Quantity, RequiredQuantity);
}

}  // namespace rh
