#include "sheet/BuildingStorage.h"

#include <algorithm>
#include <optional>

#include "platform/events/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "sheet/InnerBox.h"
#include "sheet/StackArranger.h"
#include "sheet/StorageBoxUI.h"

namespace rh {

const std::vector<StorageBoxUI*>& BuildingStorage::Boxes() const {
    if (!boxesCollected_) {
        // Set before the loop, so a nested call to Boxes does not start a second collection.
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

void BuildingStorage::StatusRefresh() { TierRefresh(); }

bool BuildingStorage::TierRefresh() {
    // The lowest tier with a box still to fill; the highest tier once all are filled; 0 for
    // a storage without boxes.
    const std::vector<StorageBoxUI*>& boxes = Boxes();
    std::optional<std::int32_t> lowestOpen;
    std::int32_t highest = boxes.empty() ? 0 : boxes.front()->Tier;
    for (const StorageBoxUI* box : boxes) {
        highest = std::max(highest, box->Tier);
        if (!box->IsUsed()) lowestOpen = lowestOpen ? std::min(*lowestOpen, box->Tier) : box->Tier;
    }
    const std::int32_t tier = lowestOpen.value_or(highest);
    bool raised = false;
    if (tier != HighestAvailableTier) {
        HighestAvailableTier = tier;
        if (OnAvailableTierChangeEvent) {
            OnAvailableTierChangeEvent->Trigger(nullptr);
            raised = true;
        }
    }
    const bool allUsed = AllUsed();
    const bool completed = allUsed && !wasAllUsed_;
    wasAllUsed_ = allUsed;
    if (completed && OnAllStorageBoxesUsedEvent) {
        OnAllStorageBoxesUsedEvent->Trigger(&Object());
        raised = true;
    }
    return raised;
}

void BuildingStorage::BoxesRefresh() {
    // Every box is refreshed, then the tier, then every box's availability, which refreshes
    // the box again. A box's refresh reads only its own tier flag, its inner boxes, the
    // treasury, the peons and the tutorial, and writes only its own state and views, so the
    // second refresh repeats the first exactly (same reads, same writes, no event) unless
    // something ran in between: a box that became used or not (points, its event), an event
    // of the storage, or a change of the box's tier flag. While the storage is hidden its
    // views' writes run no hooks either. Then the repeat is left out: it is a third of the
    // work of every undo made from the sheet, once per closed building popup.
    bool settled = !Object().ActiveInHierarchy();
    for (StorageBoxUI* box : Boxes())
        if (box->StatusRefreshReport()) settled = false;
    if (TierRefresh()) settled = false;
    for (StorageBoxUI* box : Boxes()) {
        if (settled && !box->AvailabilityWouldChange()) continue;
        if (box->AvailabilityTestReport()) settled = false;
    }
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
    // Stops at the shorter list, so surplus boxes keep their state and surplus records are
    // ignored.
    for (std::size_t k = 0; k < boxes.size() && k < data.Boxes.size(); ++k) boxes[k]->Restore(data.Boxes[k]);
    wasAllUsed_ = AllUsed();
}

}  // namespace rh
