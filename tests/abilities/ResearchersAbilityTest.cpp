/*
 * Checks an ability that turns the storage boxes used across the whole village into points and a
 * longer round outro. Boxes are filled in two other buildings, then the reaction is raised by hand
 * and the changes in points, delay and logged acts are compared. Usage builds up from row to row.
 */
#include <gtest/gtest.h>

#include "abilities/AbilityActLog.h"
#include "abilities/ResearchersAbility.h"
#include "game/EmpireController.h"
#include "village/VillageFixture.h"

namespace rh::testing_abilities {
namespace {

// The first set, whose barn and fortress keep storages.
class Researchers : public testing_village::VillageFixture {
protected:
    // Works from the first box on, and boxes already used count towards the number. A second call
    // for the same building would therefore go over the same boxes, so each building is named once
    // in the table.
    void UseStorageBoxes(const char* name, int count) {
        int left = count;
        for (StorageBoxUI* box : Building(name).Storage()->Boxes()) {
            if (left == 0) break;
            for (InnerBox* inner : box->InnerBoxes())
                if (!inner->IsUsed()) inner->UsageIncrease();
            // The inner boxes are marked first; the refresh then lets the outer box take its state
            // from them.
            box->StatusRefresh();
            ASSERT_TRUE(box->IsUsed());
            --left;
        }
    }
    std::int64_t Acts() {
        const auto& counts = AbilityActLog::Of(engine).Counts();
        const auto at = counts.find("ResearchersAbility");
        return at == counts.end() ? 0 : at->second;
    }
};

// OutroDelay 0.25 s: (level + 1) points for every storage box used in the village, and the
// outro lengthened by 0.25 s for each and one more; nothing at all with none used.
TEST_F(Researchers, PaysForEveryStorageBoxUsedInTheVillage) {
    BuildingController& b = Working("Building_Mill");
    auto& a = b.Object().AddComponent<ResearchersAbility>();
    a.OutroDelay = 0.25f;
    struct Case {
        const char* what;
        int level;
        std::vector<std::pair<const char*, int>> used;  // cumulative
        bool acts;
        std::int32_t vp;
        float delay;
    };
    // Two boxes at level 0 give 2 x 1 points and (2 + 1) x 0.25 = 0.75 s. The third box at level 1
    // makes 3 x 2 = 6 points and (3 + 1) x 0.25 = 1 s.
    const std::vector<Case> cases = {
        {"no storage box used", 0, {}, false, 0, 0.0f},
        {"two in the barn", 0, {{"Building_Barn", 2}}, true, 2, 0.75f},
        {"and one in the fortress, level 1", 1, {{"Building_Fortress", 1}}, true, 3 * 2, 1.0f},
    };
    const std::int64_t acts = Acts();
    int acted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Mill", c.level);
        for (const auto& [name, n] : c.used) UseStorageBoxes(name, n);
        const std::int32_t vp = Treasury().VictoryPoints();
        const float delay = Empire()->RoundOutroDelay();
        a.OnEventRaised(nullptr);
        acted += c.acts ? 1 : 0;
        EXPECT_EQ(Acts() - acts, acted);
        EXPECT_EQ(Treasury().VictoryPoints() - vp, c.vp);
        EXPECT_FLOAT_EQ(Empire()->RoundOutroDelay() - delay, c.delay);
    }
    // Three boxes are in use by now, so only the building's not working can keep the points
    // unchanged.
    auto& idle = Building("Building_Market").Object().AddComponent<ResearchersAbility>();
    const std::int32_t vp = Treasury().VictoryPoints();
    idle.OnEventRaised(nullptr);
    EXPECT_EQ(Treasury().VictoryPoints(), vp) << "not working";
}

}  // namespace
}  // namespace rh::testing_abilities
