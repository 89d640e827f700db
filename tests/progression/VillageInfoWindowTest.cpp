/*
 * Tests the window that shows one village set, where a locked set can be bought with stars and an
 * open one played. The fixture builds the window by hand from labels, sections and buttons, with
 * no content files. A test gives the profile stars or scores, calls Show for a set and then reads
 * the widgets. Unlock goes through the profile, whose change event refreshes the window, and
 * PlaySet ends in the host's list of played sets.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/ButtonUnlock.h"
#include "progression/ProgressionFixture.h"
#include "progression/VillageInfoWindow.h"

namespace rh {
namespace {

class VillageInfoWindowTest : public test::ProgressionFixture {
protected:
    void SetUp() override {
        test::ProgressionFixture::SetUp();
        SceneObject& root = engine.CreateObject("VillageInfo");
        root.SetActive(false);  // wired before it awakes, as content does
        window = &root.AddComponent<VillageInfoWindow>();
        // Creates a child of the window with a label on it; the returned pointer is owned by the
        // scene.
        auto label = [&](const char* name) { return &engine.CreateObject(name, &root).AddComponent<Label>(); };
        window->SetName = label("SetName");
        window->Rank = label("Rank");
        window->HighscoreCounter = label("Highscore");
        window->GamesPlayedCounter = label("Games");
        window->UnlockedSection = &engine.CreateObject("Unlocked", &root);
        window->LockedSection = &engine.CreateObject("Locked", &root);
        window->LockedTipNoStars = &engine.CreateObject("Tip", &root);
        window->PlayButton = &engine.CreateObject("Play", &root).AddComponent<Button>();
        SceneObject& unlock = engine.CreateObject("Unlock", &root);
        // The unlock control and its button share one object, and the price label is a child of
        // it.
        window->ButtonUnlock = &unlock.AddComponent<ButtonUnlock>();
        window->ButtonUnlock->Button = &unlock.AddComponent<Button>();
        window->ButtonUnlock->PriceCounter = &engine.CreateObject("Price", &unlock).AddComponent<Label>();
    }
    // Reads the object's own flag, so the answer does not depend on whether its parents are
    // active.
    bool Shown(SceneObject* o) const { return o->ActiveSelf(); }

    VillageInfoWindow* window = nullptr;
};

TEST_F(VillageInfoWindowTest, TooFewStarsRefuseTheUnlockWithTheLockedTip) {
    Profile& profile = ActiveProfile();
    // One star below the price, the closest case that must still be refused.
    profile.StarsEarn(9);  // the second set costs 10
    window->Show(1);
    EXPECT_TRUE(Shown(window->LockedSection));
    EXPECT_FALSE(Shown(window->UnlockedSection));
    EXPECT_TRUE(Shown(window->LockedTipNoStars));
    EXPECT_FALSE(window->PlayButton->interactable);
    EXPECT_FALSE(window->ButtonUnlock->Button->interactable);
    EXPECT_EQ(window->ButtonUnlock->Price(), 10);

    // Called directly, past the disabled button: the window checks the price itself. A refusal
    // takes no stars and opens no building.
    EXPECT_FALSE(window->Unlock());
    EXPECT_EQ(profile.Stars(), 9);
    EXPECT_EQ(profile.GetProgress(1)->BuildingsUnlockedNumber(), 0);
    window->PlaySet();
    EXPECT_TRUE(host.played.empty()) << "a locked set is not played";
}

TEST_F(VillageInfoWindowTest, UnlockSpendsTheStarsOpensTheSetAndSavesIt) {
    Profile& profile = ActiveProfile();
    // Chosen to pay for both sets in turn: 27 - 10 = 17, then 17 - 15 = 2.
    profile.StarsEarn(27);
    window->Show(1);
    EXPECT_FALSE(Shown(window->LockedTipNoStars));
    EXPECT_TRUE(window->ButtonUnlock->Button->interactable);

    ASSERT_TRUE(window->Unlock());
    EXPECT_EQ(profile.Stars(), 17);
    // Buying a set opens its buildings together; there is no partly bought state.
    EXPECT_TRUE(profile.GetProgress(1)->AllBuildingUnlocked());
    std::optional<ProfileData> stored;
    // Read back from the store without a save call in the test, so the unlock itself must have
    // written the profile.
    ASSERT_TRUE(stores->ProfileLocalLoad(stored));
    EXPECT_EQ(stored, profile.Data()) << "saved at once";
    // The change event refreshed the open window.
    EXPECT_TRUE(Shown(window->UnlockedSection));
    EXPECT_FALSE(Shown(window->LockedSection));
    EXPECT_TRUE(window->PlayButton->interactable);
    // Stars would cover another payment, so the refusal comes from the set being open, and the
    // balance stays at 17.
    EXPECT_FALSE(window->Unlock()) << "an open set is not bought twice";
    EXPECT_EQ(profile.Stars(), 17);
    window->PlaySet();
    EXPECT_EQ(host.played, std::vector<std::int32_t>({1}));

    // With two open sets the third costs First + Delta = 15: 17 stars leave 2, never below 0.
    window->Show(2);
    // The price follows the number of open sets at the time of Show, not the set's id.
    EXPECT_EQ(window->ButtonUnlock->Price(), 15);
    ASSERT_TRUE(window->Unlock());
    EXPECT_EQ(profile.Stars(), 2);
    // The test does not call the achievement tester: the window's own unlock leads to it once no
    // locked set is left.
    EXPECT_EQ(Unlocked(), std::vector<std::string>({"qtbn1"})) << "the last locked set";
}

TEST_F(VillageInfoWindowTest, OpenSetShowsItsScoresAndAPartlyUnlockedSetIsLocked) {
    Profile& profile = ActiveProfile();
    // One game with 64 points gives the high score, a games count of 1 and, being at least 60, the
    // higher rank title.
    profile.GameSummaryCount(0, 64, 0);
    window->Show(0);
    EXPECT_EQ(window->SetName->Text(), "set_0");
    EXPECT_EQ(window->HighscoreCounter->Text(), "64");
    EXPECT_EQ(window->Rank->Text(), "Elder");
    EXPECT_EQ(window->GamesPlayedCounter->Text(), "1");
    EXPECT_EQ(window->HighscoreCounter->color, window->TextsActiveColor);

    VillageSetProgress& partly = *profile.GetProgress(2);
    // Opens buildings 0 to 4 and leaves number 5 closed, the nearest a set can come to open while
    // still counting as locked.
    for (std::int32_t b = 0; b < 5; ++b) partly.BuildingUnlock(b);
    window->Show(2);
    EXPECT_TRUE(Shown(window->LockedSection)) << "5 of 6 is locked";
    EXPECT_FALSE(window->PlayButton->interactable);
    // A locked set's texts take the inactive colour, unlike those of set 0 above.
    EXPECT_EQ(window->HighscoreCounter->color, window->TextsInactiveColor);
}

}  // namespace
}  // namespace rh
