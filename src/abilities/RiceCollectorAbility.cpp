/*
 * Pairs up harvested units of one resource, keeping an unpaired unit in harvestedResources_ until
 * a later harvest completes it. Each harvest is first snapshotted, then paired unit by unit, and
 * the finished pairs are paid together.
 */
#include "abilities/RiceCollectorAbility.h"

#include "abilities/AbilityHost.h"
#include "commands/EmpireServices.h"
#include "sheet/HarvestingBox.h"

namespace rh {

std::int32_t RiceCollectorAbility::GetRewardQuantity() const { return AwardVP + BuildingLevel(); }

std::ptrdiff_t RiceCollectorAbility::FindPair(const Resource* resource) const {
    for (std::size_t k = 0; k < harvestedResources_.size(); ++k)
        if (harvestedResources_[k] == resource) return static_cast<std::ptrdiff_t>(k);
    return -1;
}

bool RiceCollectorAbility::PerformAction(SceneObject* sender) {
    HarvestingBox* box = WorkingHarvest(sender);
    if (!box) return false;
    // Every harvest seen pushes one copy, whatever its resource, so each undo pops its own.
    SnapshotResources();
    const ResourceContainer harvest = box->ResourcesContainer();
    if (!harvest.resource || harvest.resource != PairOfResource) return false;
    std::int32_t pairs = 0;
    // With one unit waiting and a harvest of 3, the first completes a pair, the second waits and
    // the third completes another: 2 pairs and nothing left waiting.
    for (std::int32_t k = 0; k < harvest.Quantity; ++k) {
        const std::ptrdiff_t waiting = FindPair(harvest.resource);
        if (waiting >= 0) {
            harvestedResources_.erase(harvestedResources_.begin() + waiting);
            ++pairs;
        } else {
            harvestedResources_.push_back(harvest.resource);
        }
    }
    // False here can still mean a change: a single unit may just have been put in the list.
    if (pairs == 0) return false;
    const std::int32_t vp = GetRewardQuantity() * pairs;
    Empire().VPGain(vp, false);
    if (AbilityHost* host = Host()) {
        float delay = host->VfxDelayCollectFromBuilding();
        for (std::int32_t k = 0; k < vp; ++k) {
            host->VfxVpCollectMultiple(BuildingPosition(), 1, delay);
            delay += host->VfxDelayCollectDelta();
        }
    }
    return true;
}

}  // namespace rh
