#pragma once

#include <cstdint>
#include <vector>

#include "abilities/BuildingContent.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class Button;
class ItemsSelector;
class Label;
class SceneObject;

/// A trading content: once per round, 1 to level + 1 units of any resource held for as many
/// units of one of ResourcesAvailableForTrade, given as a CommandBuildingFujiAppleFestival.
class FujiAppleFestivalContent : public BuildingContent {
public:
    /// The resource given, among those held.
    rh::ItemsSelector* ItemsSelectorSrc = nullptr;
    /// The resource received.
    rh::ItemsSelector* ItemsSelectorDst = nullptr;
    Button* ButtonTrade = nullptr;
    Button* CounterIncreaseButton = nullptr;
    Button* CounterDecreaseButton = nullptr;
    rh::Label* CounterText = nullptr;
    SceneObject* TradeSection = nullptr;
    std::vector<ResourceContainer> ResourcesAvailableForTrade;

    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    /// A game is running, the building works and is not used in this round.
    bool IsWorking() const;
    void Trade();
    void CounterIncrease();
    void CounterDecrease();
    void SelectionSrcChanged();
    void SelectionDstChanged();

    std::int32_t Quantity() const { return resourcesQuantity; }

private:
    void ElementsSetActive(bool isActive);
    void CounterRefresh();
    bool BothSelected() const;
    /// Both chosen, and the quantity below the source held and below level + 1.
    bool CanIncrease() const;

    std::int32_t resourcesQuantity = 1;
    /// The sources offered: copies of the treasury's containers held at the refresh.
    std::vector<ResourceContainer> sources_;
};

}  // namespace rh
