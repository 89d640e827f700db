#pragma once

#include "abilities/CounterAbilityFixture.h"
#include "treasury/TreasuryController.h"

namespace rh::testing_abilities {

/// Mason's Hill with the treasury's spendings driven directly: each spending is one command
/// as far as the counters can tell (the treasury's snapshot first, then the spendings).
class SpendingFixture : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kMasonsHill);
    }
    /// Pays `quantity` of `resource` from a stock that holds it, raising the spent events.
    void Spend(const char* resource, std::int32_t quantity) {
        Treasury().Gain({R(resource), quantity}, false);
        Treasury().Sink({R(resource), quantity}, DiscountType::None, true);
    }
    /// A command's treasury snapshot, taken and later restored by its undo.
    TreasurySaveData Snapshot() { return Treasury().GenerateSnapshot(); }
    void Undo(const TreasurySaveData& snapshot) { Treasury().RestoreSnapshot(snapshot); }
};

}  // namespace rh::testing_abilities
