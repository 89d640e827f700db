#pragma once

#include <vector>

#include "abilities/BuildingContent.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class Button;
class ChooseResourceToGainAbility;
class Image;
class ItemsSelector;
class SceneObject;

/// The popup content of ChooseResourceToGainAbility: while the building is built and its
/// choice not yet confirmed, one of AvailableResources to choose; afterwards the chosen
/// resource's icon.
class ChooseResourceToGainContent : public BuildingContent {
public:
    rh::ItemsSelector* ItemsSelector = nullptr;
    Button* ButtonOk = nullptr;
    SceneObject* ButtonsSection = nullptr;
    rh::Image* ResourceImage = nullptr;
    std::vector<ResourceContainer> AvailableResources;

    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    PopupType GetPopupType() const override { return IsSelectorVisible() ? PopupType::NoButtons : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    /// A game is running, the building is built and its choice was never confirmed.
    bool IsSelectorVisible() const;
    void OK();
    void Skip();
    void SelectionChanged();

private:
    ChooseResourceToGainAbility* ability_ = nullptr;
};

}  // namespace rh
