#pragma once

#include <memory>
#include <vector>

#include "abilities/BuildingAbility.h"

namespace rh {

class HarvestingBox;
class Resource;

/// Base of the abilities that follow the round's harvests through a list of resources: each
/// harvest seen while the building works pushes a copy of the list first, so that undoing it
/// (Undo, wired to the boxes' revoke event) pops exactly that copy back. NewTurn (wired to the
/// round's start) clears both. Saved as a GatheringBoxesAbilitySaveData.
class GatheringBoxesAbility : public BuildingAbility {
public:
    void Undo();
    void NewTurn();

    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override;
    /// A missing record or one of another type is logged and the ability starts from empty.
    void Restore(const BuildingAbilitySaveData* data) override;

    const std::vector<const Resource*>& HarvestedResources() const { return harvestedResources_; }
    std::size_t SnapshotCount() const { return snapshots_.size(); }

protected:
    /// The sender's harvesting box while the building works; nullptr otherwise.
    HarvestingBox* WorkingHarvest(SceneObject* sender) const;
    void SnapshotResources();
    /// The harvest-in-a-row rule of the different-resources abilities: the harvest's resource
    /// (once, whatever the quantity) joins the list after the snapshot; when the last two
    /// entries differ they are used up and true is returned (the caller pays).
    bool TakeDifferentPair(SceneObject* sender);
    /// The last copy becomes the list; nothing without one.
    void RestoreSnapshot();

    std::vector<const Resource*> harvestedResources_;
    /// Oldest first.
    std::vector<std::vector<const Resource*>> snapshots_;
};

}  // namespace rh
