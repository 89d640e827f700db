/*
 * Keeps the list of harvested resources and a stack of its earlier states for the abilities built
 * on it. TakeDifferentPair saves the list before changing it, Undo puts the latest saved state
 * back, and NewTurn drops both. Saving covers the stack as well as the list, so harvests can still
 * be undone after a restore.
 */
#include "abilities/GatheringBoxesAbility.h"

#include "abilities/CounterAbilityRecords.h"
#include "abilities/GatheringBoxesAbilitySaveData.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/HarvestingBox.h"

namespace rh {

HarvestingBox* GatheringBoxesAbility::WorkingHarvest(SceneObject* sender) const {
    if (!IsBuildingWorking() || !sender) return nullptr;
    return sender->GetComponent<HarvestingBox>();
}

void GatheringBoxesAbility::SnapshotResources() { snapshots_.push_back(harvestedResources_); }

void GatheringBoxesAbility::RestoreSnapshot() {
    if (snapshots_.empty()) return;
    // The saved list can be moved from because its emptied slot is popped straight after.
    harvestedResources_ = std::move(snapshots_.back());
    snapshots_.pop_back();
}

bool GatheringBoxesAbility::TakeDifferentPair(SceneObject* sender) {
    HarvestingBox* box = WorkingHarvest(sender);
    if (!box) return false;
    // Taken for every harvest, paired or not, and before the push, so one undo matches one harvest
    // and also brings back a pair that was used up.
    SnapshotResources();
    harvestedResources_.push_back(box->ResourcesContainer().resource);
    const std::size_t n = harvestedResources_.size();
    if (n < 2 || harvestedResources_[n - 1] == harvestedResources_[n - 2]) return false;
    // Only the last two entries go: wood, wood, stone leaves one wood, which a following stone can
    // pair with again. Two equal entries stay in the list.
    harvestedResources_.resize(n - 2);
    return true;
}

void GatheringBoxesAbility::Undo() {
    if (!IsBuildingWorking()) return;
    RestoreSnapshot();
}

void GatheringBoxesAbility::NewTurn() {
    if (!IsBuildingWorking()) return;
    harvestedResources_.clear();
    snapshots_.clear();
}

std::unique_ptr<BuildingAbilitySaveData> GatheringBoxesAbility::GenerateSaveData() const {
    auto record = std::make_unique<GatheringBoxesAbilitySaveData>();
    // Resources are stored by name, as pointers would not survive a reload; Restore looks them up
    // again with the treasury.
    record->HarvestedResources = counter_records::NamesOf(harvestedResources_);
    record->Snapshots.reserve(snapshots_.size());
    for (const auto& snapshot : snapshots_) record->Snapshots.push_back(counter_records::NamesOf(snapshot));
    return record;
}

void GatheringBoxesAbility::Restore(const BuildingAbilitySaveData* data) {
    // Cleared before the record is checked, so a failed restore leaves no state from before.
    harvestedResources_.clear();
    snapshots_.clear();
    const auto* record = RecordAs<GatheringBoxesAbilitySaveData>(data);
    if (!record) {
        // A record of another type is not null, so it is not reported as missing here.
        if (!data) counter_records::LogMissing(*this);
        return;
    }
    TreasuryController* treasury = Empire().Treasury();
    harvestedResources_ = counter_records::ResourcesOf(record->HarvestedResources, treasury, *this);
    // Pushed in saved order, which keeps the newest snapshot last, where RestoreSnapshot takes it.
    for (const auto& snapshot : record->Snapshots)
        snapshots_.push_back(counter_records::ResourcesOf(snapshot, treasury, *this));
}

}  // namespace rh
