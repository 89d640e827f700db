#pragma once

#include <cstdint>
#include <vector>

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class Dice;
class ItemsSelectorMulti;
class RerollNumberOfResourceDiceWithResultAbility;
class SceneObject;

/// The popup content of RerollNumberOfResourceDiceWithResultAbility: the eligible resource
/// dice to choose from (at most the ability's number), Reroll and Don't reroll. The dice are
/// re-rolled only when the ability's stage opened the popup (a tap-opened popup only shows).
class RerollNumberOfResourceDiceWithResultContent : public BuildingContent {
public:
    rh::ItemsSelectorMulti* ItemsSelectorMulti = nullptr;
    Button* ButtonReroll = nullptr;
    SceneObject* ButtonsSection = nullptr;

    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    bool IsWorking() const;
    std::vector<Dice*> RetrieveEgibleDiece() const;
    void Reroll();
    void DontReroll();
    void SelectionChanged();

private:
    RerollNumberOfResourceDiceWithResultAbility* ability_ = nullptr;
};

}  // namespace rh
