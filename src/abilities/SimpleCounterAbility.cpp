/*
 * Keeps the two counters that derived abilities raise, and handles their reset, undo, saving and
 * restoring. A derived class adds to counter_ and may mark its payment in additionalCounter_,
 * which UndoTowards later takes back.
 */
#include "abilities/SimpleCounterAbility.h"

#include <algorithm>

#include "abilities/AbilityHost.h"
#include "abilities/CounterAbilityRecords.h"
#include "abilities/SimpleCounterAbilitySaveData.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "sheet/HarvestingBox.h"

namespace rh {

void SimpleCounterAbility::NewTurn() {
    // A building that is not working keeps its old counts.
    if (!IsBuildingWorking()) return;
    counter_ = 0;
    additionalCounter_ = 0;
}

HarvestingBox* SimpleCounterAbility::HarvestOf(SceneObject* sender) {
    return sender ? sender->GetComponent<HarvestingBox>() : nullptr;
}

void SimpleCounterAbility::UndoTowards(std::int32_t taken, std::int32_t required) {
    const std::int32_t before = counter_;
    const std::int32_t after = before - taken;
    // The mark drops only when this undo crosses the threshold. With 4 required and 2 taken, 5
    // falls to 3 and clears a mark of 1, while 7 falls to 5 and keeps it.
    if (additionalCounter_ > 0 && before >= required && after < required) --additionalCounter_;
    counter_ = std::max(after, 0);
}

void SimpleCounterAbility::VPGainWithIcons(std::int32_t vp) {
    Empire().VPGain(vp, false);
    if (AbilityHost* host = Host()) {
        float delay = host->VfxDelayCollectFromBuilding();
        for (std::int32_t k = 0; k < vp; ++k) {
            host->VfxVpCollectMultiple(BuildingPosition(), 1, delay);
            delay += host->VfxDelayCollectDelta();
        }
    }
}

std::unique_ptr<BuildingAbilitySaveData> SimpleCounterAbility::GenerateSaveData() const {
    auto record = std::make_unique<SimpleCounterAbilitySaveData>();
    record->Counter = counter_;
    record->AdditionalCounter = additionalCounter_;
    return record;
}

void SimpleCounterAbility::Restore(const BuildingAbilitySaveData* data) {
    // Cleared first, so that the early return below leaves zeros and not the counts from before
    // the restore.
    counter_ = 0;
    additionalCounter_ = 0;
    const auto* record = RecordAs<SimpleCounterAbilitySaveData>(data);
    if (!record) {
        if (!data) counter_records::LogMissing(*this);
        return;
    }
    counter_ = record->Counter;
    additionalCounter_ = record->AdditionalCounter;
}

}  // namespace rh
