#include "abilities/DarkChapelAbility.h"

#include "abilities/AbilityDieGiveUp.h"
#include "commands/EmpireServices.h"

namespace rh {

bool DarkChapelAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    if (IsBuildingWorking() && ability_die_give_up::HasResourceDie(Empire()))
        return AskQuestion(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void DarkChapelAbility::Execute() {
    // The die may have gone since the question was asked; the peons come only for a die given up.
    if (ability_die_give_up::GiveUpLastResourceDie(Empire())) {
        Empire().PeonsGain(GetRewardQuantity(), false, PeonAction::Unspecified);
        ReportActed();
    }
    AnswerOk();
}

void DarkChapelAbility::Cancel() { AnswerCancel(); }

}  // namespace rh
