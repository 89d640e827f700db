#include "sheet/BuildingStorage.h"

#include <algorithm>

#include "platform/events/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "sheet/InnerBox.h"
#include "sheet/StackArranger.h"
#include "sheet/StorageBoxUI.h"

namespace rh {

const std::vector<StorageBoxUI*>& BuildingStorage::Boxes() const {
    if (!boxesCollected_) {
        boxesCollected_ = true;
        boxes_ = Object().GetComponentsInChildren<StorageBoxUI>(true);
        for (StorageBoxUI* box : boxes_) {
            box->ParentStorage = const_cast<BuildingStorage*>(this);
            box->InnerBoxes();  // the inner boxes learn their box before anything asks them
        }
    }
    return boxes_;
}

void BuildingStorage::ButtonHookBoxes() {
    boxesCollected_ = false;
    Boxes();
}

void BuildingStorage::Awake() { Boxes(); }

void BuildingStorage::OnEnable() { StatusRefresh(); }

std::int32_t BuildingStorage::BoxesUsed() const {
    return static_cast<std::int32_t>(
        std::count_if(Boxes().begin(), Boxes().end(), [](const StorageBoxUI* b) { return b->IsUsed(); }));
}

void BuildingStorage::RegisterEmpireElements() {
    for (StorageBoxUI* box : Boxes())
        for (InnerBox* inner : box->InnerBoxes()) inner->Register();
    wasAllUsed_ = AllUsed();
}

bool BuildingStorage::AllUsed() const {
    return std::all_of(Boxes().begin(), Boxes().end(), [](const StorageBoxUI* b) { return b->IsUsed(); });
}

void BuildingStorage::StatusRefresh() {
    std::vector<StorageBoxUI*> sorted = Boxes();
    std::stable_sort(sorted.begin(), sorted.end(), [](const StorageBoxUI* a, const StorageBoxUI* b) {
        return a->Tier > b->Tier;
    });
    std::int32_t tier = sorted.empty() ? 0 : sorted.front()->Tier;
    for (const StorageBoxUI* box : sorted)
        if (!box->IsUsed()) tier = box->Tier;
    if (tier != HighestAvailableTier) {
        HighestAvailableTier = tier;
        if (OnAvailableTierChangeEvent) OnAvailableTierChangeEvent->Trigger(nullptr);
    }
    const bool allUsed = AllUsed();
    const bool completed = allUsed && !wasAllUsed_;
    wasAllUsed_ = allUsed;
    if (completed && OnAllStorageBoxesUsedEvent) OnAllStorageBoxesUsedEvent->Trigger(&Object());
}

void BuildingStorage::BoxesRefresh() {
    for (StorageBoxUI* box : Boxes()) box->StatusRefresh();
    StatusRefresh();
    for (StorageBoxUI* box : Boxes()) box->AvailabilityTest();
}

void BuildingStorage::Rearrange() {
    for (StackArranger* arranger : Object().GetComponentsInChildren<StackArranger>(true)) arranger->ArrangeElements();
}

BuildingStorageSaveData BuildingStorage::GenerateSaveData() const {
    BuildingStorageSaveData data;
    data.HighestAvailableTier = HighestAvailableTier;
    const auto& all = Boxes();
    data.Boxes.reserve(all.size());
    for (const StorageBoxUI* box : all) data.Boxes.push_back(box->GenerateSaveData());
    return data;
}

void BuildingStorage::Restore(const BuildingStorageSaveData& data) {
    HighestAvailableTier = data.HighestAvailableTier;
    const std::vector<StorageBoxUI*>& boxes = Boxes();
    for (std::size_t k = 0; k < boxes.size() && k < data.Boxes.size(); ++k) boxes[k]->Restore(data.Boxes[k]);
    wasAllUsed_ = AllUsed();
}

}  // namespace rh
