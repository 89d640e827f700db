/*
 * Grants extra units of whatever resource a harvesting box has just yielded, then shows the icon
 * and reports the gain to the achievements, each only if its receiver exists.
 */
#include "abilities/ToolshopAbility.h"

#include "abilities/AbilityHost.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/HarvestingBox.h"
#include "shell/AchievementEvents.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"

namespace rh {

bool ToolshopAbility::PerformAction(SceneObject* sender) {
    if (!IsBuildingWorking() || !sender) return false;
    const auto* box = sender->GetComponent<HarvestingBox>();
    if (!box) return false;
    const ResourceContainer harvested = box->ResourcesContainer();
    // A harvest without a resource grants nothing but still returns true, unlike a missing box.
    if (!harvested.resource) return true;
    const ResourceContainer gain(harvested.resource, GetRewardQuantity());
    Empire().ResourceGain(gain, false);
    // The delay grows with the harvest: 3 units wait three collect steps.
    if (AbilityHost* host = Host())
        host->VfxHarvest(gain.resource, BuildingPosition(),
                         host->VfxDelayCollectDelta() * static_cast<float>(harvested.Quantity));
    if (auto* achievements = Service<AchievementEvents>())
        achievements->OnBuildingAbilityResourceGain(gain.resource->Name(), gain.Quantity);
    return true;
}

}  // namespace rh
