/*
 * Lets the player pick one of the round's resource dice and gives a CommandTokenYield naming its
 * resource. Show() fills the selector, with slot locks while the tutorial runs, SelectionChanged()
 * re-evaluates the confirm state, and Claim() gives the command and closes.
 */
#include "tokens/TokenPopupYield.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "shell/ItemsSelector.h"
#include "shell/TutorialHost.h"
#include "tokens/CommandTokenYield.h"
#include "tokens/TokenController.h"
#include "treasury/Resource.h"

namespace rh {

void TokenPopupYield::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                           Callback onYes, Callback onNo) {
    TokenPopup::Show(popupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    const std::vector<ISelectableContent*> dice = RoundResourceDice();
    const TutorialHost* tutorial = TutorialHost::Of(GetEngine());
    if (ItemsSelector && tutorial && tutorial->IsRunning()) {
        // The flags follow slot order, one per step list. If only the first list covers the
        // current step, the selector receives true, false, false.
        ItemsSelector->TutorialSetup(dice, {tutorial->IsOpenIn(TutorialSlot0UnlockedInSteps),
                                            tutorial->IsOpenIn(TutorialSlot1UnlockedInSteps),
                                            tutorial->IsOpenIn(TutorialSlot2UnlockedInSteps)});
    } else if (ItemsSelector) {
        ItemsSelector->Setup(dice);
    }
    Refresh();
}

bool TokenPopupYield::ConfirmAllowed() const {
    return TokenPopup::ConfirmAllowed() && ItemsSelector && ItemsSelector->IsContentSelected();
}

void TokenPopupYield::SelectionChanged() { ConfirmRefresh(); }

void TokenPopupYield::Claim() {
    TokenController* token = Controller();
    const auto* die = ItemsSelector ? dynamic_cast<const DiceResource*>(ItemsSelector->SelectedContent()) : nullptr;
    if (!token || !die || token->IsUsed()) return;
    ConfirmDisable();
    // The cue is sent only after the guards have passed, and before the command is given, so a
    // refused claim does not reach the tutorial.
    TutorialHost::Cue(GetEngine(), PlayCue::YieldClaimed);
    const ResourceContainer result = die->Result();
    EmpireOf(*this).CommandGive(
        std::make_unique<CommandTokenYield>(token->ID(), result.resource ? result.resource->Name() : std::string()));
    Ok();
}

}  // namespace rh
