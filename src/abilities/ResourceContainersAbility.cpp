/*
 * Keeps spending counts that can be rolled back and saved. Spending changes the live counters, a
 * snapshot pushes a copy of them with the activation count, and a restore pops the newest copy, so
 * the two calls must pair up in last in, first out order. Saving writes the live state and the
 * whole stack by resource name. Loading fills the counters already configured, so these must be in
 * place before Restore runs.
 */
#include "abilities/ResourceContainersAbility.h"

#include "abilities/CounterAbilityRecords.h"
#include "abilities/ResourceContainersSnapshotsAbilitySaveData.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

void ResourceContainersAbility::NewTurn() {
    if (!IsBuildingWorking()) return;
    ResetCounters();
}

void ResourceContainersAbility::OnTreasurySnapshot() {
    if (!IsBuildingWorking()) return;
    SnapshotResources();
}

void ResourceContainersAbility::OnTreasuryRestore() {
    if (!IsBuildingWorking()) return;
    RestoreSnapshot();
}

void ResourceContainersAbility::ResetCounters() {
    // Only the quantities are cleared; the entries stay, because they decide which resources are
    // counted.
    for (ResourceContainer& counter : ResourcesCounters) counter.Quantity = 0;
    AbilityActivatedCounter = 0;
}

void ResourceContainersAbility::IncreaseCounter(const ResourceContainer& containerSpent) {
    // An empty container, such as LastSpent gives without a treasury, must not match a counter
    // that has no resource.
    if (!containerSpent.resource) return;
    for (ResourceContainer& counter : ResourcesCounters)
        if (counter.resource == containerSpent.resource) counter.Quantity += containerSpent.Quantity;
}

// The exact reverse of IncreaseCounter, with no floor at zero, so taking off more than was added
// leaves a negative count.
void ResourceContainersAbility::DecreaseCounter(const ResourceContainer& containerSpent) {
    if (!containerSpent.resource) return;
    for (ResourceContainer& counter : ResourcesCounters)
        if (counter.resource == containerSpent.resource) counter.Quantity -= containerSpent.Quantity;
}

// The pointer leads into ResourcesCounters and is good only until that vector is replaced or
// resized, as RestoreSnapshot and Restore do.
const ResourceContainer* ResourceContainersAbility::ResourceCounterFind(std::string_view resourceName) const {
    for (const ResourceContainer& counter : ResourcesCounters)
        if (counter.resource && counter.resource->Name() == resourceName) return &counter;
    return nullptr;
}

void ResourceContainersAbility::SnapshotResources() {
    snapshots_.push_back({ResourcesCounters, AbilityActivatedCounter});
}

void ResourceContainersAbility::RestoreSnapshot() {
    // A restore without a matching snapshot leaves the counters as they are.
    if (snapshots_.empty()) return;
    // Moving is fine because the entry is popped right after. A counter at 2 when the snapshot was
    // taken and at 5 after a spending of 3 goes back to 2.
    ResourcesCounters = std::move(snapshots_.back().ResourcesCounters);
    AbilityActivatedCounter = snapshots_.back().AbilityActivatedCounter;
    snapshots_.pop_back();
}

ResourceContainer ResourceContainersAbility::LastSpent() const {
    const TreasuryController* treasury = Empire().Treasury();
    return treasury ? treasury->LastSpent : ResourceContainer();
}

ResourceContainersAbilitySaveData ResourceContainersAbility::StateRecord(const std::vector<ResourceContainer>& counters,
                                                                         std::int32_t activated) const {
    ResourceContainersAbilitySaveData record;
    // Counters without a resource have no name to be found by, so they are not written.
    for (const ResourceContainer& counter : counters)
        if (counter.resource) record.Containers.emplace_back(counter.resource->Name(), counter.Quantity);
    record.AbilityActivatedCounter = activated;
    return record;
}

std::vector<ResourceContainer> ResourceContainersAbility::CountersFrom(
    const ResourceContainersAbilitySaveData& record) const {
    // The configured counters keep their order; each saved name sets its counter, so a
    // counter the record does not name starts from zero and an unknown name is left out.
    std::vector<ResourceContainer> counters = ResourcesCounters;
    for (ResourceContainer& counter : counters) counter.Quantity = 0;
    for (const auto& [name, quantity] : record.Containers) {
        bool found = false;
        for (ResourceContainer& counter : counters)
            if (counter.resource && counter.resource->Name() == name) {
                // Assigned, not added, so if the record repeats a name the last quantity wins.
                counter.Quantity = quantity;
                found = true;
                break;
            }
        if (!found)
            Log::Warning("the saved record of the " + std::string(AbilityTypeName()) + " of " + Object().Name() +
                         " counts a resource it has no counter for, \"" + name + "\"; it is left out");
    }
    return counters;
}

std::unique_ptr<BuildingAbilitySaveData> ResourceContainersAbility::GenerateSaveData() const {
    auto record = std::make_unique<ResourceContainersSnapshotsAbilitySaveData>();
    // The live state is stored apart from the stack, as it may have changed since the newest
    // snapshot.
    record->CurrentState = StateRecord(ResourcesCounters, AbilityActivatedCounter);
    record->Snapshots.reserve(snapshots_.size());
    for (const auto& snapshot : snapshots_)
        record->Snapshots.push_back(StateRecord(snapshot.ResourcesCounters, snapshot.AbilityActivatedCounter));
    return record;
}

void ResourceContainersAbility::Restore(const BuildingAbilitySaveData* data) {
    // Clearing comes before the record is checked, so a failed load cannot keep counts or
    // snapshots from earlier play.
    ResetCounters();
    snapshots_.clear();
    const auto* record = RecordAs<ResourceContainersSnapshotsAbilitySaveData>(data);
    if (!record) {
        // Only a missing record is logged here; one of another type also ends at the return below,
        // with zero counters.
        if (!data) counter_records::LogMissing(*this);
        return;
    }
    ResourcesCounters = CountersFrom(record->CurrentState);
    AbilityActivatedCounter = record->CurrentState.AbilityActivatedCounter;
    snapshots_.reserve(record->Snapshots.size());
    // CountersFrom takes only the resources and their order from the live counters and zeroes the
    // quantities, so the state loaded above does not leak into the snapshots. The saved order is
    // kept, which leaves the newest at the back for RestoreSnapshot.
    for (const auto& saved : record->Snapshots) snapshots_.push_back({CountersFrom(saved), saved.AbilityActivatedCounter});
}

}  // namespace rh
