/*
 * Lets the player set how many units of one resource to swap for another, then hands the swap over
 * as a command. Refresh resets the amount to 1 and reads the stock once, the two counter handlers
 * move the amount within the limits that follow from that reading, and Trade builds the command
 * from the result. A stock that changes in between is noticed only at the next Refresh.
 */
#include "abilities/GuardedWoodshedContent.h"

#include "abilities/CommandResourcesTrade.h"
#include "abilities/ContentHelpers.h"
#include "abilities/TradingContentHelpers.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "treasury/TreasuryController.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

bool GuardedWoodshedContent::IsWorking() const { return trading_contents::IsWorking(*this); }

void GuardedWoodshedContent::ElementsSetActive(bool isActive) {
    SetShown(TradeSection, isActive);
    if (ButtonTrade) SetShown(&ButtonTrade->Object(), isActive);
    if (CounterText) SetShown(&CounterText->Object(), isActive);
    if (CounterIncreaseButton) SetShown(&CounterIncreaseButton->Object(), isActive);
    if (CounterDecreaseButton) SetShown(&CounterDecreaseButton->Object(), isActive);
}

void GuardedWoodshedContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    if (isPreviewMode || !IsWorking() || !ResurceSrc || !ResurceDst) {
        ElementsSetActive(false);
    } else {
        resourceQuantity = 1;
        const TreasuryController* treasury = EmpireOf(*this).Treasury();
        resourceAvailable = treasury ? treasury->ResourceQuantity(ResurceSrc) : 0;
        // With nothing to give, the trade elements are hidden and the button is disabled as well,
        // so showing the elements again would not by itself re-enable it.
        if (resourceAvailable < 1) {
            ElementsSetActive(false);
            SetInteractable(ButtonTrade, false);
        } else {
            SetInteractable(ButtonTrade, true);
            ElementsSetActive(true);
            CounterRefresh();
        }
    }
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

// The stock and the building's level both limit the amount. At level 2 with 5 units held it stops
// at 3; with 2 units held it stops at 2. Without a building it stays at 1.
bool GuardedWoodshedContent::CanIncrease() const {
    const std::int32_t most = Building() ? Building()->Level() + 1 : 1;
    return resourceQuantity < resourceAvailable && resourceQuantity < most;
}

void GuardedWoodshedContent::CounterRefresh() {
    trading_contents::CounterShow(CounterText, CounterIncreaseButton, CounterDecreaseButton, resourceQuantity,
                                  CanIncrease());
}

void GuardedWoodshedContent::CounterIncrease() {
    if (CanIncrease()) ++resourceQuantity;
    CounterRefresh();
}

void GuardedWoodshedContent::CounterDecrease() {
    // The floor of 1 keeps Trade() from building a command for zero units.
    if (resourceQuantity > 1) --resourceQuantity;
    CounterRefresh();
}

void GuardedWoodshedContent::Trade() {
    if (!IsWorking() || !ResurceSrc || !ResurceDst || resourceAvailable < 1) return;
    SetInteractable(ButtonTrade, false);
    // The last two arguments are the units given and the units received: an amount of 3 with a
    // TradeMultiplier of 2 gives 3 and brings 6.
    trading_contents::GiveAndClose(*this, "GuardedWoodshedContent",
                                   std::make_unique<CommandResourcesTrade>(Building()->ID(), ResurceSrc, ResurceDst,
                                                                           resourceQuantity,
                                                                           TradeMultiplier * resourceQuantity));
}

}  // namespace rh
