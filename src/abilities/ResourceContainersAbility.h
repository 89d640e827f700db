#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/BuildingAbility.h"
#include "abilities/ResourceContainersAbilitySnapshotData.h"
#include "treasury/ResourceContainer.h"

namespace rh {

struct ResourceContainersAbilitySaveData;

/// Base of the spending counters: per resource, what the player spent in the round (read from
/// the treasury's LastSpent on its spent event). Every spending happens inside a command the
/// player may undo, so the counters follow the treasury's own snapshots: OnTreasurySnapshot
/// pushes a copy, OnTreasuryRestore pops it, and counters and treasury go back together.
/// NewTurn resets the counters but keeps the stack (one entry per command not undone).
/// Saved as a ResourceContainersSnapshotsAbilitySaveData.
class ResourceContainersAbility : public BuildingAbility {
public:
    /// One counter per counted resource, each resource at most once.
    std::vector<ResourceContainer> ResourcesCounters;
    /// How many times the ability paid in this round.
    std::int32_t AbilityActivatedCounter = 0;

    void NewTurn();
    void OnTreasurySnapshot();
    void OnTreasuryRestore();

    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override;
    /// A missing record or one of another type is logged and the counters start from zero
    /// with an empty stack.
    void Restore(const BuildingAbilitySaveData* data) override;

    std::size_t SnapshotCount() const { return snapshots_.size(); }
    /// The first counter of the resource of that name; nullptr for none.
    const ResourceContainer* ResourceCounterFind(std::string_view resourceName) const;

protected:
    void ResetCounters();
    void IncreaseCounter(const ResourceContainer& containerSpent);
    void DecreaseCounter(const ResourceContainer& containerSpent);
    void SnapshotResources();
    void RestoreSnapshot();
    /// The treasury's last spending; an empty container without a treasury.
    ResourceContainer LastSpent() const;

private:
    ResourceContainersAbilitySaveData StateRecord(const std::vector<ResourceContainer>& counters,
                                                  std::int32_t activated) const;
    std::vector<ResourceContainer> CountersFrom(const ResourceContainersAbilitySaveData& record) const;

    /// Oldest first.
    std::vector<ResourceContainersAbilitySnapshotData> snapshots_;
};

}  // namespace rh
