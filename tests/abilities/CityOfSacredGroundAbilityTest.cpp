/*
 * Checks the points and the longer outro that CityOfSacredGroundAbility gives for upgraded
 * buildings. The table test fires the event by hand and compares differences, while the second
 * test ties the ability to the final round's event and lets the game tick until it comes.
 */
#include <gtest/gtest.h>

#include "abilities/CityOfSacredGroundAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using CityOfSacredGround = RewardFixture;

// VPReward 3, OutroDelay 0.5 s: (level + 3) points for each upgraded building, and the outro
// lengthened by 0.5 s for each and one more.
TEST_F(CityOfSacredGround, PaysForEveryUpgradedBuildingAndLengthensTheOutro) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> levels;
        int ownLevel;
        bool acts;
        std::int32_t vp;
        float delay;
    };
    // The cases build on each other, so their order matters. The two buildings raised in the
    // second case stay upgraded in the third, which therefore counts three: 3 * (1 + 3) = 12
    // points and (3 + 1) * 0.5 = 2.0 s.
    const std::vector<Case> cases = {
        {"no building above level 0", {}, 0, false, 0, 0.0f},
        {"two upgraded", {{"Building_Tollhouse", 2}, {"Building_Watchtower", 1}}, 0, true, 2 * 3, 1.5f},
        {"itself upgraded too", {}, 1, true, 3 * 4, 2.0f},
    };
    BuildingController& b = Working("Building_Tradepost");
    auto& a = Attach<CityOfSacredGroundAbility>(b);
    a.VPReward = 3;
    a.OutroDelay = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, level] : c.levels) Working(name, level);
        Working("Building_Tradepost", c.ownLevel);
        const float delay = Empire()->RoundOutroDelay();
        const std::int32_t vp = VP();
        EXPECT_EQ(React(a), c.acts);
        EXPECT_EQ(VP() - vp, c.vp);
        EXPECT_FLOAT_EQ(Empire()->RoundOutroDelay() - delay, c.delay);
    }
    auto& idle = Attach<CityOfSacredGroundAbility>(Unbuilt());
    idle.VPReward = 3;
    EXPECT_FALSE(React(idle)) << "not built";
}

// Wired in a game whose last round ends: the outro waits for the lengthened delay.
TEST_F(CityOfSacredGround, TheLastRoundsOutroWaitsForTheIcons) {
    Working("Building_Tollhouse", 1);
    BuildingController& b = Working("Building_Tradepost");
    auto& a = Attach<CityOfSacredGroundAbility>(b);
    a.VPReward = 1;
    a.OutroDelay = 0.75f;
    a.Event = Empire()->OnFinalRoundOutroEvent;
    ASSERT_NE(a.Event, nullptr);
    // The event was assigned after the ability was attached, so it is switched off and on again to
    // listen to it.
    a.SetEnabled(false);
    a.SetEnabled(true);
    game->RoundsTotal = game->Round() + 1;  // this round is the last
    const std::int32_t vp = VP();
    Empire()->RoundNext();
    // The loop ends at the outro, when the empire is gone or after 600 ticks; the asserts that
    // follow tell these apart before the empire is read.
    for (int i = 0; i < 600 && Empire() && Empire()->Stage() != EmpireStage::Outro; ++i) Tick();
    ASSERT_NE(Empire(), nullptr);
    ASSERT_EQ(Empire()->Stage(), EmpireStage::Outro);
    EXPECT_EQ(Acts(a), 1);
    EXPECT_EQ(VP() - vp, 1) << "one upgraded building, (level 0 + 1) each";
    // One upgraded building and one more make two delays, 1.5 s in all. The value is a total, so
    // nothing else may have lengthened the outro.
    EXPECT_FLOAT_EQ(Empire()->RoundOutroDelay(), 0.75f * 2);
}

}  // namespace
}  // namespace rh::testing_abilities
