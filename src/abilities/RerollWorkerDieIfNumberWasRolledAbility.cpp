/*
 * Offers repeated re-rolls of the first worker die and pays victory points for each. The
 * building's usage counter is the only record of attempts spent, so the offer, the re-roll and the
 * refusal all work through it. Trigger asks while attempts remain and the die shows a listed
 * number; Execute spends one attempt, and Cancel spends the rest.
 */
#include "abilities/RerollWorkerDieIfNumberWasRolledAbility.h"

#include <algorithm>

#include "abilities/AbilityDice.h"
#include "abilities/AbilityHost.h"
#include "commands/EmpireServices.h"
#include "dice/DiceWorker.h"
#include "village/BuildingController.h"

namespace rh {

std::int32_t RerollWorkerDieIfNumberWasRolledAbility::numberOfTimesLeftToReroll() const {
    // Level 1 with RerollAttempts 1 gives 2; after one use 1 is left. Without a building no use is
    // subtracted.
    return GetRewardQuantity() - (Building() ? Building()->UsageInTurnCounter() : 0);
}

int RerollWorkerDieIfNumberWasRolledAbility::MaxDiceToSelect(GenericTextAndSelectableDiceContent& content) {
    return static_cast<int>(DiceToSelectFrom(content).size());
}

std::vector<Dice*> RerollWorkerDieIfNumberWasRolledAbility::DiceToSelectFrom(GenericTextAndSelectableDiceContent&) {
    std::vector<Dice*> out;
    if (const auto* workers = Empire().GetDiceWorker())
        for (const auto& d : *workers) out.push_back(d.get());
    return out;
}

bool RerollWorkerDieIfNumberWasRolledAbility::Trigger(std::function<void()> callbackOk,
                                                      std::function<void()> callbackCancel) {
    if (IsBuildingWorking() && numberOfTimesLeftToReroll() > 0) {
        const auto* workers = Empire().GetDiceWorker();
        if (workers && !workers->empty() && workers->front() &&
            std::find(RolledDiceNumbers.begin(), RolledDiceNumbers.end(), workers->front()->Result()) !=
                RolledDiceNumbers.end())
            return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        // A die off the listed numbers ends the offers for the round: with 1 and 2 listed, a 3
        // uses up the remaining attempts.
        UseUp();
    }
    return DeclineNow(callbackCancel);
}

void RerollWorkerDieIfNumberWasRolledAbility::Execute() {
    auto* workers = Empire().GetDiceWorker();
    // With no die to throw, the answer becomes a cancel, so the waiting callback is still
    // answered.
    if (!workers || workers->empty() || !workers->front()) {
        Cancel();
        return;
    }
    // This copy keeps the die alive after the erase below.
    const std::shared_ptr<DiceWorker> die = workers->front();
    workers->erase(workers->begin());
    // The roller shows the dice that stay beside the one re-rolled.
    std::vector<std::shared_ptr<Dice>> preview(workers->begin(), workers->end());
    ability_dice::TakeBackResult(Empire(), *die, false);
    if (AbilityHost* host = Host()) {
        host->DiceRollSetup({die}, 1, std::move(preview));
        RewardVPGainWithVFX(VPRewardAmount);
        host->DecreaseStageSubstep();
    } else {
        RewardVPGainWithVFX(VPRewardAmount);
    }
    BuildingUsageIncrease();
    ReportActed();
    AnswerOk();
}

void RerollWorkerDieIfNumberWasRolledAbility::Cancel() {
    UseUp();
    AnswerCancel();
}

void RerollWorkerDieIfNumberWasRolledAbility::UseUp() {
    // Read once before the loop, because each increase lowers the number left. Testing it afresh
    // on each pass would stop halfway, after 2 of 4. Zero or less adds nothing.
    const std::int32_t left = numberOfTimesLeftToReroll();
    for (std::int32_t k = 0; k < left; ++k) BuildingUsageIncrease();
}

}  // namespace rh
