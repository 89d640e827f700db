#include <gtest/gtest.h>

#include "abilities/ConstructionDiscountAbility.h"
#include "abilities/CounterAbilityFixture.h"

namespace rh::testing_abilities {
namespace {

class ConstructionDiscount : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kMasonsHill);
    }
    std::int32_t StoneDiscount() {
        for (const auto& [name, quantity] : Treasury().ConstructionDiscounts)
            if (name == "Stone") return quantity;
        return 0;
    }
    /// A host that counts the icons flying to a box.
    struct CountingHost : TestAbilityHost {
        int spendIcons = 0;
        void VfxSpend(const Resource*, Vec3, Vec3, float) override { ++spendIcons; }
    };
};

// The brickworks (1 stone per level step): each round starts with 1 + level units of stone
// discount, after the treasury's own round reset.
TEST_F(ConstructionDiscount, EachRoundStartsWithTheDiscountOfItsLevel) {
    for (int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        StartSet(kMasonsHill);
        Working("Building_Brickworks", level);
        NewRound();
        EXPECT_EQ(StoneDiscount(), 1 + level);
    }
    StartSet(kMasonsHill);
    NewRound();
    EXPECT_EQ(StoneDiscount(), 0) << "not built";
}

TEST_F(ConstructionDiscount, AConstructionPaidWithTheDiscountShowsOneIconFlyingToItsBox) {
    CountingHost counting;
    engine.Services().Withdraw<AbilityHost>(&host);
    engine.Services().Provide<AbilityHost>(&counting);
    auto& a = AbilityOf<ConstructionDiscountAbility>(Working("Building_Brickworks", 1));
    NewRound();
    ASSERT_EQ(StoneDiscount(), 2);
    InnerBox* stoneBox = nullptr;
    for (InnerBox* i : engine.FindObjectsOfType<InnerBox>())
        for (const ResourceContainer& c : i->GrabResources())
            if (!stoneBox && i->IsConstructionPart() && c.resource == R("Stone")) stoneBox = i;
    ASSERT_NE(stoneBox, nullptr);

    // A discount of another resource is not this ability's.
    Treasury().AddConstructionDiscount({R("Wood"), 1});
    Treasury().Gain({R("Wood"), 1}, false);
    Treasury().Sink({R("Wood"), 1}, DiscountType::Construction, true);
    EXPECT_FALSE(a.LastDiscountProvided().has_value());

    // Paid as a construction: one unit discounted (one per action), one icon to the box.
    Treasury().Sink({R("Stone"), 2}, DiscountType::Construction, true);
    ASSERT_EQ(a.LastDiscountProvided(), 1);
    Raise("OnSheetElementUseEvent", &Harvesting("FieldWood", 0).Object());
    EXPECT_EQ(counting.spendIcons, 0) << "only a construction's inner box shows it";
    Raise("OnSheetElementUseEvent", &stoneBox->Object());
    EXPECT_EQ(counting.spendIcons, 1);
    EXPECT_FALSE(a.LastDiscountProvided().has_value());
    Raise("OnSheetElementUseEvent", &stoneBox->Object());
    EXPECT_EQ(counting.spendIcons, 1) << "shown once";
    EXPECT_EQ(StoneDiscount(), 1);

    engine.Services().Withdraw<AbilityHost>(&counting);
    engine.Services().Provide<AbilityHost>(&host);
}

}  // namespace
}  // namespace rh::testing_abilities
