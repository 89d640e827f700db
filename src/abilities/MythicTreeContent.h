#pragma once

#include <cstdint>
#include <vector>

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class Dice;
class ItemsSelectorMulti;
class Resource;
class SceneObject;

/// A content for a post-roll popup ability: each chosen die that shows ResourceToTrade turns
/// its unit into TradeMultiplier units of the same resource (at most level + 1 dice). Trading
/// closes the popup with No: nothing is re-rolled.
class MythicTreeContent : public BuildingContent {
public:
    const Resource* ResourceToTrade = nullptr;
    std::int32_t TradeMultiplier = 2;
    rh::ItemsSelectorMulti* ItemsSelectorMulti = nullptr;
    Button* ButtonTrade = nullptr;
    SceneObject* ButtonsSection = nullptr;

    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    bool IsWorking() const;
    std::vector<Dice*> RetrieveEgibleDiece() const;
    void Trade();
    void DontTrade();
    void SelectionChanged();
};

}  // namespace rh
