/*
 * Trigger asks only when a resource die is there to give up, and Execute pays once the player
 * agrees.
 */
#include "abilities/DeconstructionAbility.h"

#include "abilities/AbilityDieGiveUp.h"
#include "commands/EmpireServices.h"

namespace rh {

bool DeconstructionAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    if (IsBuildingWorking() && ability_die_give_up::HasResourceDie(Empire()))
        return AskQuestion(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void DeconstructionAbility::Execute() {
    // The points depend on a die really being given up; VPAward 2 at level 1 pays 3.
    if (ability_die_give_up::GiveUpLastResourceDie(Empire())) {
        Empire().VPGain(VPAward + BuildingLevel(), false);
        ReportActed();
    }
    AnswerOk();
}

void DeconstructionAbility::Cancel() { AnswerCancel(); }

}  // namespace rh
