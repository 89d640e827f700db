#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/GiftsForThePharaohAbility.h"

namespace rh::testing_abilities {
namespace {

class Gifts : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kHarvestVale);
    }
};

// The offering hall: the first level + 1 harvests of a round give 1 point each, whatever
// they harvest; an undone harvest lowers the count so the next one pays again.
TEST_F(Gifts, TheFirstLevelPlusOneHarvestsOfARoundPay) {
    struct Case {
        int level;
        int harvests;
        std::int32_t vp;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 1}, {0, 3, 1}, {1, 2, 2}, {1, 5, 2}, {2, 4, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.harvests) + " harvests");
        StartSet(kHarvestVale);
        auto& a = AbilityOf<GiftsForThePharaohAbility>(Working("Building_OfferingHall", c.level));
        for (int k = 0; k < c.harvests; ++k) Harvested(k % 2 ? "Wood" : "Apple", 1 + k);
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.Counter(), c.harvests);
    }
}

TEST_F(Gifts, AnUndoneHarvestFreesItsPlaceAndARoundStartsFromZero) {
    auto& a = AbilityOf<GiftsForThePharaohAbility>(Working("Building_OfferingHall"));
    Harvested("Apple", 1);
    HarvestUndone("Apple", 1);
    EXPECT_EQ(a.Counter(), 0);
    Harvested("Wood", 1);
    EXPECT_EQ(VP(), 2) << "the treasury's own undo takes the first point back in play";
    Harvested("Wood", 1);
    EXPECT_EQ(VP(), 2);
    NewRound();
    EXPECT_EQ(a.Counter(), 0);
    Harvested("Stone", 1);
    EXPECT_EQ(VP(), 3);
}

}  // namespace
}  // namespace rh::testing_abilities
