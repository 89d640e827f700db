/*
 * Works a trading popup one control at a time, for four kinds of content. Step finds which kind is
 * shown and working, sometimes leaves it alone, and otherwise hands it to that kind's function.
 * Each function looks at what is already selected and does the next thing due, so a trade is
 * completed over several calls with no state kept here. False means that nothing was pressed or
 * turned on.
 */
#include "game/bot/BotTradingAnswers.h"

#include <vector>

#include "abilities/BastsAltarContent.h"
#include "abilities/BuildingInGamePopup.h"
#include "abilities/FujiAppleFestivalContent.h"
#include "abilities/GuardedWoodshedContent.h"
#include "abilities/WelcomePartyContent.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/PopupsManager.h"
#include "shell/SelectableItem.h"

namespace rh {

namespace {

/// Chance in percent that the bot leaves a usable trading popup to its usual choices.
constexpr int kLeavePercent = 25;
/// Chance in percent that it raises the counter when it may.
constexpr int kRaisePercent = 50;

bool Usable(const Button* b) { return b && b->IsActiveAndEnabled() && b->IsInteractable(); }

/// The entries a player could turn on now.
std::vector<Toggle*> FreeToggles(const std::vector<SelectableItem*>& items) {
    // Entries already on are left out, because turning one on again would use up a call without
    // any progress.
    std::vector<Toggle*> free;
    for (SelectableItem* item : items)
        if (item->Toggle && item->Toggle->IsActiveAndEnabled() && item->Toggle->IsInteractable() && !item->Toggle->IsOn())
            free.push_back(item->Toggle);
    return free;
}

bool TurnOnOne(Random& rng, const std::vector<SelectableItem*>& items) {
    const std::vector<Toggle*> free = FreeToggles(items);
    if (free.empty()) return false;
    // Range's upper bound is exclusive as used here: three free entries give an index from 0 to 2.
    // An empty list has returned above.
    free[static_cast<std::size_t>(rng.Range(0, static_cast<int>(free.size())))]->SetIsOn(true);
    return true;
}

// Makes its own usability test, so callers can pass a null or disabled button and get false.
bool Press(Button* b) {
    if (!Usable(b)) return false;
    b->Click();
    return true;
}

// The order is source, destination, then counter or trade. Each selector is passed once it reports
// a selection, and the counter is only considered after both.
bool Festival(Random& rng, FujiAppleFestivalContent& c) {
    if (!c.ItemsSelectorSrc || !c.ItemsSelectorDst) return false;
    if (!c.ItemsSelectorSrc->IsContentSelected()) return TurnOnOne(rng, c.ItemsSelectorSrc->Items());
    if (!c.ItemsSelectorDst->IsContentSelected()) return TurnOnOne(rng, c.ItemsSelectorDst->Items());
    if (Usable(c.CounterIncreaseButton) && rng.Range(0, 100) < kRaisePercent) return Press(c.CounterIncreaseButton);
    return Press(c.ButtonTrade);
}

// Trade is tested first, so the counter is not raised while there is no trade to press.
bool Woodshed(Random& rng, GuardedWoodshedContent& c) {
    if (!Usable(c.ButtonTrade)) return false;
    if (Usable(c.CounterIncreaseButton) && rng.Range(0, 100) < kRaisePercent) return Press(c.CounterIncreaseButton);
    return Press(c.ButtonTrade);
}

bool Party(Random& rng, WelcomePartyContent& c) {
    if (!c.ItemsSelector) return false;
    if (!c.ItemsSelector->IsContentSelected()) return TurnOnOne(rng, c.ItemsSelector->Items());
    return Press(c.ButtonUse);
}

// Cells are turned on one per call until the count reaches the maximum. With a maximum of 5 and 3
// selected, two more successful calls are needed before the button is pressed.
bool Altar(Random& rng, BastsAltarContent& c) {
    if (!c.BlueprintDrawing) return false;
    if (c.BlueprintDrawing->ItemsSelectedCount() < c.BlueprintDrawing->SelectedItemsMax)
        return TurnOnOne(rng, c.BlueprintDrawing->ItemsAll());
    return Press(c.ButtonGenerateBlueprint);
}

}  // namespace

bool BotTradingAnswers::Step(Engine& engine) {
    auto* popup = dynamic_cast<BuildingInGamePopup*>(PopupsManager::ActivePopupIn(engine));
    if (!popup || !popup->IsVisible()) return false;
    BuildingContent* content = popup->Content();
    auto* festival = dynamic_cast<FujiAppleFestivalContent*>(content);
    auto* woodshed = dynamic_cast<GuardedWoodshedContent*>(content);
    auto* party = dynamic_cast<WelcomePartyContent*>(content);
    auto* altar = dynamic_cast<BastsAltarContent*>(content);
    const bool working = (festival && festival->IsWorking()) || (woodshed && woodshed->IsWorking()) ||
                         (party && party->IsWorking()) || (altar && altar->IsWorking());
    if (!working) return false;
    Random& rng = engine.Rng();
    // Drawn only once a working content is found, so other popups use up no random number. With a
    // usable counter and everything chosen, a call leaves in 25% of cases and raises or trades in
    // 37.5% each.
    if (rng.Range(0, 100) < kLeavePercent) return false;
    if (festival) return Festival(rng, *festival);
    if (woodshed) return Woodshed(rng, *woodshed);
    if (party) return Party(rng, *party);
    // One of the four was working and the other three are null here, so altar cannot be null.
    return Altar(rng, *altar);
}

}  // namespace rh
