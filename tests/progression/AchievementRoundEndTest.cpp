/*
 * Runs the round-end achievement check against a real constructions sheet and reads the outcome
 * back from local game services kept in a temporary folder. The fixture registers those services
 * with the engine, so what the tester reports lands where the test can list it. The test calls the
 * check three times on the same state: with nothing crossed off, with one full row, and with no
 * sheet.
 */
#include <gtest/gtest.h>

#include "platform/gameservices/LocalGameServices.h"
#include "progression/AchievementTester.h"
#include "progression/AchievementsConfig.h"
#include "platform/storage/TempFolder.h"
#include "sheet/SheetFixture.h"

namespace rh {
namespace {

class AchievementRoundEndTest : public testing_sheet::SheetFixture {
protected:
    void SetUp() override {
        testing_sheet::SheetFixture::SetUp();
        services.Initialise();
        engine.Services().Provide<GameServices>(&services);
        engine.CreateObject("Achievements").AddComponent<AchievementsConfig>();
    }
    // Gives enough peons and resources that a crossing in the test is not refused for its cost.
    void Plenty() {
        PeonsSet(30);
        for (const char* r : {"Wood", "Stone", "Apple", "Gold"}) Gain(r, 12);
    }
    // Entries with partial progress are left out, so an empty result means nothing is unlocked,
    // not that nothing was reported.
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> names;
        for (const auto& a : services.Achievements())
            if (a.unlocked) names.push_back(a.name);
        return names;
    }
    // Declared before the services because they take its path when constructed; members are
    // destroyed in reverse, so the folder also outlives them.
    test::TempFolder servicesFolder;
    LocalGameServices services{servicesFolder.Path(), [] { return std::string("2026-12-24 10:00:00"); }};
};

TEST_F(AchievementRoundEndTest, EachCompleteRowUnlocksItsOwnAchievementAndBridgesTheirs) {
    ConstructionsController& sheet = Sheet();
    AchievementTester::OnRoundEnd(engine, &sheet);
    EXPECT_TRUE(Unlocked().empty()) << "nothing crossed off";

    Plenty();
    for (const char* box : {"ConstructionBox_10", "ConstructionBox_11", "ConstructionBox_12", "ConstructionBox_13",
                            "ConstructionBox_14"})
        ASSERT_TRUE(CrossOff(box)) << box;
    // Confirms the precondition, so that a failure below points at the achievement check and not
    // at the row.
    ASSERT_TRUE(sheet.RowCompletionTest(1));
    AchievementTester::OnRoundEnd(engine, &sheet);
    EXPECT_EQ(Unlocked(), std::vector<std::string>({"qbtn8"})) << "row 1 only: not rows 0 and 2, not the bridges";

    AchievementTester::OnRoundEnd(engine, nullptr);  // no sheet (no empire): nothing, no crash
    // The size is still 1 because the unlock from the previous call stays; the call without a
    // sheet neither adds nor removes an entry.
    EXPECT_EQ(Unlocked().size(), 1u);
}

}  // namespace
}  // namespace rh
