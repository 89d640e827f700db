/*
 * Keeps the resource named before the roll and pays for it afterwards. Trigger asks the player,
 * the popup's content stores the answer through SetResource, and PerformAction later compares the
 * round's resource dice with it. The flag and the resource are saved together, so a choice made
 * before saving can still pay after loading.
 */
#include "abilities/ModernFarmAbility.h"

#include <algorithm>

#include "abilities/SingleResourceAbilitySaveData.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"

namespace rh {

// With DiceNumber 1 and DicesMax 3, level 0 gives 1, level 1 gives 2, and level 2 and above give
// 3.
std::int32_t ModernFarmAbility::GetRewardQuantity() const { return std::min(DiceNumber + BuildingLevel(), DicesMax); }

bool ModernFarmAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void ModernFarmAbility::Execute() { AnswerOk(); }

void ModernFarmAbility::Cancel() { AnswerCancel(); }

void ModernFarmAbility::SetResource(const Resource* selectedResource, bool isResourceSelected) {
    selectedResource_ = selectedResource;
    isResourceSelected_ = isResourceSelected;
}

bool ModernFarmAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking() || !isResourceSelected_ || !selectedResource_) return false;
    const std::int32_t cap = GetRewardQuantity();
    std::int32_t count = 0;
    if (const auto* dice = Empire().GetDiceResource()) {
        // A copy: the reward may not change the round's list while it is walked.
        const std::vector<std::shared_ptr<DiceResource>> copy = *dice;
        for (const auto& die : copy) {
            if (!die || die->Result().resource != selectedResource_) continue;
            // A cap of 0 or less is never reached: every die showing the resource pays.
            if (++count == cap) break;
        }
    }
    // The dice are paid in one reward of a single unit times count. With a cap of 2 and three
    // matching dice, the walk stops at the second and 2 units are paid.
    if (count > 0) RewardResourceGainWithVFX(ResourceContainer(selectedResource_, 1), count);
    return true;
}

std::unique_ptr<BuildingAbilitySaveData> ModernFarmAbility::GenerateSaveData() const {
    auto data = std::make_unique<SingleResourceAbilitySaveData>();
    data->isResourceSelected = isResourceSelected_;
    // The resource is stored by name, since a pointer means nothing in a later session; an empty
    // name stands for no resource.
    data->ResourceName = selectedResource_ ? selectedResource_->Name() : std::string();
    return data;
}

void ModernFarmAbility::Restore(const BuildingAbilitySaveData* data) {
    const auto* record = RecordAs<SingleResourceAbilitySaveData>(data);
    if (!record) return;
    isResourceSelected_ = record->isResourceSelected;
    // An empty name leaves the pointer as it was. The flag restored above still decides whether
    // PerformAction() pays.
    if (!record->ResourceName.empty()) selectedResource_ = Empire().ResourceFind(record->ResourceName);
}

}  // namespace rh
