#pragma once

#include <vector>

#include "abilities/BuildingContent.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class Button;
class ItemsSelector;
class ModernFarmAbility;
class SceneObject;

/// The popup content of ModernFarmAbility: one of AvailableResources to name for this round's
/// roll, then OK (the building counts as used for the round) or Skip (no resource this round).
class ModernFarmContent : public BuildingContent {
public:
    rh::ItemsSelector* ItemsSelector = nullptr;
    Button* ButtonOk = nullptr;
    SceneObject* ButtonsSection = nullptr;
    /// The resources offered, shown with their quantities.
    std::vector<ResourceContainer> AvailableResources;

    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    PopupType GetPopupType() const override { return IsWorking() ? PopupType::NoButtons : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    /// A game is running, the building works and is not used in this round.
    bool IsWorking() const;
    void OK();
    void Skip();
    void SelectionChanged();

private:
    ModernFarmAbility* ability_ = nullptr;
};

}  // namespace rh
