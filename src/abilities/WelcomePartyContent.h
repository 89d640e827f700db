#pragma once

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class ItemsSelector;

/// A trading content: once per round, level + 1 units of the resource one of the round's
/// resource dice shows, given as a CommandBuildingWelcomeParty.
class WelcomePartyContent : public BuildingContent {
public:
    /// One of the round's resource dice.
    rh::ItemsSelector* ItemsSelector = nullptr;
    Button* ButtonUse = nullptr;

    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    bool IsWorking() const;
    void Use();
    void SelectionChanged();
};

}  // namespace rh
