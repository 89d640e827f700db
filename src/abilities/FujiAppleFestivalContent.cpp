/*
 * Runs a trade panel: the player picks a held resource, a resource to receive and a count, and
 * gets as many units back as were given. Refresh resets the panel and fills both selectors; the
 * selection and counter handlers then adjust resourcesQuantity and the buttons; Trade wraps the
 * final choice in a command and hands it to GiveAndClose. The selectors hold the choice itself, so
 * each handler reads it afresh, and resourcesQuantity is the one value carried between the
 * handlers.
 */
#include "abilities/FujiAppleFestivalContent.h"

#include "abilities/CommandBuildingFujiAppleFestival.h"
#include "abilities/ContentHelpers.h"
#include "abilities/ResourceChoice.h"
#include "abilities/TradingContentHelpers.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/ItemsSelector.h"
#include "treasury/TreasuryController.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

bool FujiAppleFestivalContent::IsWorking() const { return trading_contents::IsWorking(*this); }

void FujiAppleFestivalContent::ElementsSetActive(bool isActive) {
    SetShown(TradeSection, isActive);
    if (ItemsSelectorSrc) SetShown(&ItemsSelectorSrc->Object(), isActive);
    if (ItemsSelectorDst) SetShown(&ItemsSelectorDst->Object(), isActive);
    if (ButtonTrade) SetShown(&ButtonTrade->Object(), isActive);
    if (CounterText) SetShown(&CounterText->Object(), isActive);
    if (CounterIncreaseButton) SetShown(&CounterIncreaseButton->Object(), isActive);
    if (CounterDecreaseButton) SetShown(&CounterDecreaseButton->Object(), isActive);
}

void FujiAppleFestivalContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    sources_.clear();
    if (ItemsSelectorSrc) ItemsSelectorSrc->Flush();
    if (ItemsSelectorDst) ItemsSelectorDst->Flush();
    // A preview hides the controls without asking IsWorking, and a building that cannot trade now
    // is treated the same way.
    if (isPreviewMode || !IsWorking()) {
        ElementsSetActive(false);
    } else {
        resourcesQuantity = 1;
        if (const TreasuryController* treasury = EmpireOf(*this).Treasury())
            for (const ResourceContainer& c : treasury->Resources)
                if (c.Quantity > 0) sources_.push_back(c);
        // With nothing held there is nothing to give, so the controls are hidden just as when a
        // selector is missing.
        if (sources_.empty() || !ItemsSelectorSrc || !ItemsSelectorDst) {
            ElementsSetActive(false);
        } else {
            ElementsSetActive(true);
            resource_choice::Offer(*ItemsSelectorSrc, sources_);
            resource_choice::Offer(*ItemsSelectorDst, ResourcesAvailableForTrade);
            // Trade stays disabled until a selection handler finds both sides chosen.
            SetInteractable(ButtonTrade, false);
            CounterRefresh();
        }
    }
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

bool FujiAppleFestivalContent::BothSelected() const {
    return resource_choice::Chosen(ItemsSelectorSrc) && resource_choice::Chosen(ItemsSelectorDst);
}

bool FujiAppleFestivalContent::CanIncrease() const {
    const Resource* src = resource_choice::Chosen(ItemsSelectorSrc);
    const TreasuryController* treasury = EmpireOf(*this).Treasury();
    const std::int32_t held = src && treasury ? treasury->ResourceQuantity(src) : 0;
    // The limit is the smaller of the units held and level + 1: at level 2 with 2 units held, the
    // count stops at 2 although the level would allow 3. Without a chosen source, held is 0 and no
    // increase passes.
    const std::int32_t most = Building() ? Building()->Level() + 1 : 1;
    return BothSelected() && resourcesQuantity < held && resourcesQuantity < most;
}

void FujiAppleFestivalContent::CounterRefresh() {
    trading_contents::CounterShow(CounterText, CounterIncreaseButton, CounterDecreaseButton, resourcesQuantity,
                                  CanIncrease());
}

void FujiAppleFestivalContent::SelectionSrcChanged() {
    // The count built up for the previous source may exceed what is held of the new one, so it
    // restarts at 1. A new destination keeps it, since neither limit depends on the destination.
    resourcesQuantity = 1;
    SetInteractable(ButtonTrade, BothSelected());
    CounterRefresh();
}

void FujiAppleFestivalContent::SelectionDstChanged() {
    SetInteractable(ButtonTrade, BothSelected());
    CounterRefresh();
}

void FujiAppleFestivalContent::CounterIncrease() {
    if (CanIncrease()) ++resourcesQuantity;
    CounterRefresh();
}

void FujiAppleFestivalContent::CounterDecrease() {
    if (resourcesQuantity > 1) --resourcesQuantity;
    CounterRefresh();
}

void FujiAppleFestivalContent::Trade() {
    const Resource* src = resource_choice::Chosen(ItemsSelectorSrc);
    const Resource* dst = resource_choice::Chosen(ItemsSelectorDst);
    if (!src || !dst || !IsWorking()) return;
    // Disabled before the command is handed over, so the button cannot start the same trade twice.
    SetInteractable(ButtonTrade, false);
    trading_contents::GiveAndClose(
        *this, "FujiAppleFestivalContent",
        std::make_unique<CommandBuildingFujiAppleFestival>(Building()->ID(), src, dst, resourcesQuantity));
}

}  // namespace rh
