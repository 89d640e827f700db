#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

class Resource;

/// Asks for its resource when its building is built (and at each level step until a choice
/// was confirmed), then pays level + 1 units of it on its event, once per round. The choice is
/// kept across rounds and in the game save.
class ChooseResourceToGainAbility : public BuildingAbility {
public:
    bool IsResourceSelected() const { return isResourceSelected_; }
    const Resource* ResourceSelected() const { return selectedResource_; }
    void SelectResource(const Resource* resource);
    /// The choice dropped (a skipped popup); the building then pays nothing.
    void ClearSelection() { isResourceSelected_ = false; }

    /// Wired to the building's built-or-upgraded event; the sender is the building raised for.
    void OnBuildingBuilt(SceneObject* sender);
    /// The popup's yes: the choice is confirmed (the building counts as used) and the game saved.
    void Execute();
    void Cancel() {}

    const char* AbilityTypeName() const override { return "ChooseResourceToGainAbility"; }
    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override;
    void Restore(const BuildingAbilitySaveData* data) override;

protected:
    bool PerformAction(SceneObject* sender) override;

private:
    bool isResourceSelected_ = false;
    const Resource* selectedResource_ = nullptr;
};

}  // namespace rh
