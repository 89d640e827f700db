#pragma once

#include <cstdint>

#include "abilities/BuildingContent.h"

namespace rh {

class Button;
class Label;
class Resource;
class SceneObject;

/// A trading content: once per round, 1 to level + 1 units of ResurceSrc for TradeMultiplier
/// units of ResurceDst each, given as a CommandResourcesTrade.
class GuardedWoodshedContent : public BuildingContent {
public:
    Button* ButtonTrade = nullptr;
    Button* CounterIncreaseButton = nullptr;
    Button* CounterDecreaseButton = nullptr;
    rh::Label* CounterText = nullptr;
    SceneObject* TradeSection = nullptr;
    /// Given, and received (the content's field names are part of the content format).
    const Resource* ResurceSrc = nullptr;
    const Resource* ResurceDst = nullptr;
    /// Units received per unit given.
    std::int32_t TradeMultiplier = 1;

    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    bool IsWorking() const;
    void Trade();
    void CounterIncrease();
    void CounterDecrease();

    std::int32_t Quantity() const { return resourceQuantity; }

private:
    void ElementsSetActive(bool isActive);
    void CounterRefresh();
    bool CanIncrease() const;

    std::int32_t resourceQuantity = 1;
    /// The stock of ResurceSrc at the refresh.
    std::int32_t resourceAvailable = 0;
};

}  // namespace rh
