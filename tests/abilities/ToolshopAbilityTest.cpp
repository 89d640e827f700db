/*
 * Checks that harvesting a box gives level + 1 extra units of that box's resource, and that
 * another target, null or an unbuilt building gives no reaction.
 */
#include <gtest/gtest.h>

#include "abilities/RewardFixture.h"
#include "abilities/ToolshopAbility.h"
#include "sheet/HarvestingBox.h"

namespace rh::testing_abilities {
namespace {

using Toolshop = RewardFixture;

TEST_F(Toolshop, AddsLevelPlusOneOfTheHarvestedResource) {
    auto& a = Attach<ToolshopAbility>(Building("Building_Workshop"));
    struct Case {
        int level;
        const char* field;
        const char* resource;
    };
    for (const Case c : {Case{0, "FieldWood", "Wood"}, Case{2, "FieldStone", "Stone"}}) {
        SCOPED_TRACE(c.field);
        Working("Building_Workshop", c.level);
        HarvestingBox& box = Harvesting(c.field, 0);
        ASSERT_EQ(box.ResourcesContainer().resource, R(c.resource));
        // The stock holds just the extra units after this: 1 wood at level 0, 3 stone at level 2.
        EXPECT_TRUE(React(a, &box.Object()));
        EXPECT_EQ(Held(c.resource), c.level + 1) << "the harvest's own units are the box's business";
    }
    // The building works here, so the two refusals that follow come from the target and not from
    // the building's state.
    Working("Building_Workshop", 2);
    EXPECT_FALSE(React(a, &Building("Building_Tollhouse").Object())) << "not a harvesting box";
    EXPECT_FALSE(React(a, nullptr));
    auto& idle = Attach<ToolshopAbility>(Unbuilt());
    EXPECT_FALSE(React(idle, &Harvesting("FieldWood", 0).Object()));
    EXPECT_EQ(Held("Wood"), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
