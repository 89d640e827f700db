/*
 * Counts how much of one resource is paid into boxes and pays a reward when the count reaches
 * RequiredQuantity. PerformAction and Undo measure a box with the same helper, so an undo takes
 * off what the payment added.
 */
#include "abilities/SculptorsWorkshopAbility.h"

#include "platform/scene/SceneObject.h"
#include "sheet/InnerBox.h"
#include "village/BuildingBox.h"

namespace rh {

std::int32_t SculptorsWorkshopAbility::RetrieveResourceQuantity(SceneObject* sender) const {
    if (!sender || !TestedResource) return 0;
    if (const BuildingBox* box = sender->GetComponent<BuildingBox>()) {
        const ResourceContainer cost = box->ResourcesContainer();
        if (cost.resource == TestedResource) return cost.Quantity;
    }
    if (const InnerBox* inner = sender->GetComponent<InnerBox>()) {
        std::int32_t sum = 0;
        for (const ResourceContainer& cost : inner->GrabResources())
            if (cost.resource == TestedResource) sum += cost.Quantity;
        return sum;
    }
    return 0;
}

bool SculptorsWorkshopAbility::PerformAction(SceneObject* sender) {
    if (!IsBuildingWorking() || !sender) return false;
    const std::int32_t q = RetrieveResourceQuantity(sender);
    if (q <= 0) return false;
    counter_ += q;
    // Counting goes on after the reward, which keeps later undos exact. With 4 required, payments
    // of 3, 2 and 2 give 3, 5 and 7; undoing the last leaves 5 and the paid mark stays.
    if (additionalCounter_ != 0 || counter_ < RequiredQuantity) return false;
    RewardVPGainWithVFX();
    ++additionalCounter_;
    return true;
}

void SculptorsWorkshopAbility::Undo(SceneObject* sender) {
    if (!IsBuildingWorking()) return;
    const std::int32_t q = RetrieveResourceQuantity(sender);
    if (q > 0) UndoTowards(q, RequiredQuantity);
}

}  // namespace rh
