#pragma once

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class ItemsSelector;
class RerollResourceNumberOfTimesAbility;
class SceneObject;

/// The popup content of RerollResourceNumberOfTimesAbility: one resource die to choose, then
/// Reroll (that many throws of it in the roller) or Don't reroll. The die is handed to the
/// roller only when the ability's stage opened the popup.
class RerollResourceNumberOfTimesContent : public BuildingContent {
public:
    rh::ItemsSelector* ItemsSelector = nullptr;
    Button* ButtonReroll = nullptr;
    SceneObject* ButtonsSection = nullptr;

    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    bool IsWorking() const;
    void Reroll();
    void DontReroll();
    void SelectionChanged();

private:
    RerollResourceNumberOfTimesAbility* ability_ = nullptr;
};

}  // namespace rh
