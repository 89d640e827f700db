#include "tokens/TokenPopupYield.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "game/GamePlayController.h"
#include "shell/ItemsSelector.h"
#include "tokens/CommandTokenYield.h"
#include "tokens/TokenController.h"
#include "treasury/Resource.h"

namespace rh {

void TokenPopupYield::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                           Callback onYes, Callback onNo) {
    TokenPopup::Show(popupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    const std::vector<ISelectableContent*> dice = RoundResourceDice();
    const GamePlayController* game = GamePlayController::Instance(GetEngine());
    if (ItemsSelector && game && game->GameTutorialIsEnabled()) {
        const int step = game->GameTutorialCurrentStep();
        auto open = [step](const std::vector<int>& steps) {
            return std::find(steps.begin(), steps.end(), step) != steps.end();
        };
        ItemsSelector->TutorialSetup(dice, {open(TutorialSlot0UnlockedInSteps), open(TutorialSlot1UnlockedInSteps),
                                            open(TutorialSlot2UnlockedInSteps)});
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
    if (GamePlayController* game = GamePlayController::Instance(GetEngine()))
        for (int step : {19, 13}) game->GameTutorialStep(step);
    const ResourceContainer result = die->Result();
    EmpireOf(*this).CommandGive(
        std::make_unique<CommandTokenYield>(token->ID(), result.resource ? result.resource->Name() : std::string()));
    Ok();
}

}  // namespace rh
