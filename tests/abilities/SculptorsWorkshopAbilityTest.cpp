#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/SculptorsWorkshopAbility.h"

namespace rh::testing_abilities {
namespace {

class Sculptors : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kMasonsHill);
    }
    /// A building box of another building made to cost `quantity` units of `resource`.
    SceneObject* BuildingBoxOf(const char* resource, std::int32_t quantity) {
        BuildingBox& box = BoxOf("Building_Bazaar", 0);
        box.ResourcesDisplay->Container = {R(resource), quantity};
        return &box.Object();
    }
    /// A construction inner box whose cost holds stone, and that stone.
    std::pair<SceneObject*, std::int32_t> InnerWithStone() {
        for (InnerBox* i : engine.FindObjectsOfType<InnerBox>(true)) {
            std::int32_t stone = 0;
            for (const ResourceContainer& c : i->GrabResources())
                if (c.resource == R("Stone")) stone += c.Quantity;
            if (stone > 0) return {&i->Object(), stone};
        }
        ADD_FAILURE() << "the sheet has an inner box costing stone";
        return {nullptr, 0};
    }
    void Used(SceneObject* box) { Raise("OnSheetElementUseEvent", box); }
    void Revoked(SceneObject* box) { Raise("OnSheetElementRevokeEvent", box); }
};

// The sculptor's yard: 2 stone paid into building boxes and inner boxes in a round pay level
// + 1 points, once a round; a box of another resource, or a harvesting box, counts nothing.
TEST_F(Sculptors, PaysOnceWhenTheStonePaidIntoBoxesReachesTheQuantity) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::pair<const char*, std::int32_t>> boxes;  // building boxes paid
        std::int32_t vp;
        std::int32_t counter;
    };
    const std::vector<Case> cases = {
        {"short", 0, {{"Stone", 1}}, 0, 1},
        {"1 then 1", 0, {{"Stone", 1}, {"Stone", 1}}, 1, 2},
        {"once a round", 0, {{"Stone", 2}, {"Stone", 3}}, 1, 5},
        {"other resources", 0, {{"Wood", 3}, {"Gold", 2}}, 0, 0},
        {"level 1", 1, {{"Stone", 4}}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSet(kMasonsHill);
        auto& a = AbilityOf<SculptorsWorkshopAbility>(Working("Building_SculptorsYard", c.level));
        for (const auto& [resource, quantity] : c.boxes) Used(BuildingBoxOf(resource, quantity));
        Used(HarvestOf("Stone", 3));
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.Counter(), c.counter);
        EXPECT_EQ(a.AdditionalCounter(), c.vp > 0 ? 1 : 0);
    }
}

TEST_F(Sculptors, InnerBoxesCountTheirStoneAndUndoReArms) {
    auto& a = AbilityOf<SculptorsWorkshopAbility>(Working("Building_SculptorsYard"));
    const auto [inner, stone] = InnerWithStone();
    ASSERT_NE(inner, nullptr);
    Used(inner);
    EXPECT_EQ(a.Counter(), stone);
    Used(BuildingBoxOf("Stone", 3));
    EXPECT_EQ(VP(), 1);
    Revoked(BuildingBoxOf("Stone", 3));
    EXPECT_EQ(a.Counter(), stone);
    EXPECT_EQ(a.AdditionalCounter(), stone >= 2 ? 1 : 0) << "re-armed only when back under the quantity";
    Revoked(inner);
    Revoked(inner);
    EXPECT_EQ(a.Counter(), 0) << "never below 0";
    NewRound();
    EXPECT_EQ(a.Counter(), 0);
    EXPECT_EQ(a.AdditionalCounter(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
