/*
 * Follows box status changes with a running count and pays on the crossing that brings it to the
 * target.
 */
#include "abilities/GainVPWhenNumberOfConstructionBoxesAreCrossedAbility.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "sheet/ConstructionBox.h"

namespace rh {

std::int32_t GainVPWhenNumberOfConstructionBoxesAreCrossedAbility::GetRewardQuantity() const {
    return AwardVP + BuildingLevel();
}

bool GainVPWhenNumberOfConstructionBoxesAreCrossedAbility::PerformAction(SceneObject* sender) {
    if (!IsBuildingWorking() || !sender) return false;
    const ConstructionBox* box = sender->GetComponent<ConstructionBox>();
    if (!box) return false;
    if (box->UsageCounter() <= 0) {
        // An uncrossed box lowers the count but never pays, and the floor of 0 covers boxes
        // crossed before counting began.
        counter_ = std::max(counter_ - 1, 0);
        return false;
    }
    ++counter_;
    // With a target of 3, the third box pays and a fourth, making the count 4, does not.
    if (counter_ != ConstructionBoxesNumber) return false;
    VPGainWithIcons(GetRewardQuantity());
    return true;
}

}  // namespace rh
