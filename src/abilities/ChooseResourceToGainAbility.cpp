/*
 * Lets the player pick a resource once and pays it on later events. The built event opens the
 * popup, whose content stores the pick through SelectResource before answering yes; Execute then
 * marks the building used and saves. PerformAction pays only while a pick is set, and the save
 * record carries the pick across a resume.
 */
#include "abilities/ChooseResourceToGainAbility.h"

#include "abilities/SingleResourceAbilitySaveData.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingController.h"

namespace rh {

void ChooseResourceToGainAbility::SelectResource(const Resource* resource) {
    selectedResource_ = resource;
    isResourceSelected_ = resource != nullptr;
}

void ChooseResourceToGainAbility::OnBuildingBuilt(SceneObject* sender) {
    BuildingController* building = Building();
    const auto* raised = sender ? sender->GetComponent<BuildingController>() : nullptr;
    // The event may be raised for another building, so IDs are compared; a used building has its
    // choice confirmed and is not asked again.
    if (!building || !raised || raised->ID() != building->ID() || !building->IsBuilt() || building->IsUsed()) return;
    const ObjectRef self = Object().Ref();
    building->PopupShowNoButtons({}, {},
                                 [this, self] {
                                     if (self.Get() && !IsDestroyed()) Execute();
                                 },
                                 [this, self] {
                                     if (self.Get() && !IsDestroyed()) Cancel();
                                 });
}

void ChooseResourceToGainAbility::Execute() {
    // The use is counted before saving, so the saved game already holds the confirmed choice.
    BuildingUsageIncrease();
    Empire().GameSave();
}

bool ChooseResourceToGainAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking() || !isResourceSelected_ || !selectedResource_) return false;
    // One unit per pass gives each its own icon: at level 2 that is three gains of 1.
    RewardResourceGainWithVFX(ResourceContainer(selectedResource_, 1), GetRewardQuantity());
    return true;
}

std::unique_ptr<BuildingAbilitySaveData> ChooseResourceToGainAbility::GenerateSaveData() const {
    auto data = std::make_unique<SingleResourceAbilitySaveData>();
    data->isResourceSelected = isResourceSelected_;
    data->ResourceName = selectedResource_ ? selectedResource_->Name() : std::string();
    return data;
}

void ChooseResourceToGainAbility::Restore(const BuildingAbilitySaveData* data) {
    const auto* record = RecordAs<SingleResourceAbilitySaveData>(data);
    if (!record) return;
    isResourceSelected_ = record->isResourceSelected;
    // If the name is not found the pointer becomes null, and PerformAction then pays nothing even
    // with the flag set.
    if (!record->ResourceName.empty()) selectedResource_ = Empire().ResourceFind(record->ResourceName);
}

}  // namespace rh
