#include "abilities/BarracksAbility.h"

#include "commands/EmpireServices.h"
#include "dice/DiceWorker.h"

namespace rh {

namespace {
/// The worker die result that offers no trade.
constexpr std::int32_t kNoTradeResult = 4;
}  // namespace

bool BarracksAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    const auto* workers = Empire().GetDiceWorker();
    // The peon must be there to be traded: a roll that gave none leaves nothing to give.
    if (IsBuildingWorking() && workers && !workers->empty() && workers->front() &&
        workers->front()->Result() != kNoTradeResult && Empire().PeonsTest(1, PeonAction::Unspecified))
        return AskQuestion(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void BarracksAbility::Execute() {
    if (!Empire().PeonsTest(1, PeonAction::Unspecified)) {
        Cancel();
        return;
    }
    Empire().PeonsSink(1, PeonAction::Unspecified);
    RewardVPGainWithVFX();
    BuildingUsageIncrease();
    ReportActed();
    AnswerCancel();
}

void BarracksAbility::Cancel() { AnswerCancel(); }

}  // namespace rh
