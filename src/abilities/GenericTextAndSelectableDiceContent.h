#pragma once

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class IGenericTextAndSelectableDiceContentCustomizer;
class ItemsSelectorMulti;
class SceneObject;

/// A building's popup content for the post-roll abilities that show dice and let the player
/// accept or decline: the dice come from the building's customizer (the ability on the
/// building's object), the execute button closes the popup with Yes and the decline button
/// with No. While the ability waits for its answer the buttons stay shown, so the player can
/// always decline, even with no die to show.
class GenericTextAndSelectableDiceContent : public BuildingContent {
public:
    rh::ItemsSelectorMulti* ItemsSelectorMulti = nullptr;
    Button* ButtonExecute = nullptr;
    SceneObject* ButtonsSection = nullptr;

    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    PopupType GetPopupType() const override;
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    /// A game runs, the building works and its ability is not used up for the round.
    bool IsWorking() const;
    void Execute();
    void Cancel();
    void SelectionChanged();

    IGenericTextAndSelectableDiceContentCustomizer* Customizer() const { return customizer_; }

private:
    IGenericTextAndSelectableDiceContentCustomizer* customizer_ = nullptr;
};

}  // namespace rh
