#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "sheet/BuildingStorageSaveData.h"

namespace rh {

class BuildingController;
class GameEvent;
class StorageBoxUI;

/// A building's storage, inside its popup content: storage boxes in tiers. Only the boxes of
/// tiers up to HighestAvailableTier can be paid; that tier is the lowest one that still has a
/// box not used (the highest tier once all are used).
///
/// Its inner boxes are sheet elements living in the popup; the storage registers them when
/// the building builds its popup, and the empire finds them again on resume through the
/// building's popup.
class BuildingStorage : public Component {
public:
    /// Set by the building when it builds its popup.
    BuildingController* ParentBuilding = nullptr;
    std::int32_t HighestAvailableTier = 0;
    /// Raised (no sender) when HighestAvailableTier changes.
    GameEvent* OnAvailableTierChangeEvent = nullptr;
    /// Raised (sender: this object) by the refresh that finds every box used when the one
    /// before did not: once per completion, so a reward wired to it is paid once; an undo
    /// that frees a box lets the next completion raise it again.
    GameEvent* OnAllStorageBoxesUsedEvent = nullptr;

    /// Every StorageBoxUI under the storage, inactive ones included, in hierarchy order; each
    /// has this storage as its ParentStorage.
    const std::vector<StorageBoxUI*>& Boxes() const;
    std::int32_t BoxesUsed() const;

    void RegisterEmpireElements();
    /// The highest available tier, then the all-used check.
    void StatusRefresh();
    /// Every box's state from its inner boxes, the tier, and every box's availability: what
    /// the popup's own event bindings do while it is shown, for a storage whose popup is
    /// closed (an undo made from the sheet).
    void BoxesRefresh();
    /// Lays out again every StackArranger under the storage.
    void Rearrange();

    BuildingStorageSaveData GenerateSaveData() const;
    void Restore(const BuildingStorageSaveData& data);

    /// The authoring tool: collects the boxes again.
    void ButtonHookBoxes();

protected:
    void Awake() override;
    /// The tier is worked out again each time the popup opens (before its boxes test their
    /// availability, since a parent is enabled before its children).
    void OnEnable() override;

private:
    mutable std::vector<StorageBoxUI*> boxes_;
    mutable bool boxesCollected_ = false;
    /// Whether every box was used at the last refresh (or registration, or restore).
    bool wasAllUsed_ = false;

    bool AllUsed() const;
    /// StatusRefresh; true when it raised an event (the tier or the completion).
    bool TierRefresh();
};

}  // namespace rh
