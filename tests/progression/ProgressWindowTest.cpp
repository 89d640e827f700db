/*
 * Tests how the progress window spreads village sets over pages, first as a plain calculation and
 * then in the window built from the shipped content. The fixture loads the content, takes the set
 * ids from its library, starts the profiles with them and only then creates the window. The window
 * tests change the profile or click a thumbnail, and read the labels, colours and child windows
 * that result. Opening and closing a popup takes simulated time, so frames are ticked between
 * those steps.
 */
#include <gtest/gtest.h>

#include "game/GameConfig.h"
#include "game/ShippedGameLoader.h"
#include "persistence/ProfilesManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/BuildingThumbnail.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/ProgressPage.h"
#include "progression/ProgressStarsCounter.h"
#include "progression/ProgressWindow.h"
#include "progression/VillageInfoWindow.h"
#include "progression/VillageThumbnail.h"
#include "sheet/SOElementsLibrary.h"

namespace rh {
namespace {

using Slots = ProgressWindow::PageSlots;

// Sets fill the slots first and placeholders take what is left, across page borders. Thirteen sets
// make a page of 12 and a page of 1; no sets and no placeholders make no page at all; a negative
// placeholder count is treated as zero.
TEST(ProgressWindowLayOut, SetsFirstThenPlaceholdersTwelveToAPage) {
    const std::vector<std::int32_t> thirteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        std::vector<std::int32_t> sets;
        std::int32_t placeholders;
        // A page is written as its set ids followed by its number of placeholders.
        std::vector<Slots> pages;
    };
    const std::vector<Case> cases = {
        // A total of 15 with 4 sets: 4 and 8 placeholders, then 3 placeholders.
        {{0, 1, 2, 3}, 11, {{{0, 1, 2, 3}, 8}, {{}, 3}}},
        {{0}, 2, {{{0}, 2}}},
        {thirteen, 0, {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0}, {{12}, 0}}},
        {{}, 0, {}},
        {{0, 1}, -3, {{{0, 1}, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressWindow::LayOut(c.sets, c.placeholders, 12), c.pages)
            << c.sets.size() << " sets, " << c.placeholders << " placeholders";
}

// One simulated frame in seconds, so Tick(60) advances about one second.
constexpr float kStep = 1.0f / 60.0f;

/// The shipped game with a profile that is not persisted (created at start, the first set
/// open) and the progress window copied over the popups layer.
class ProgressWindowTest : public ::testing::Test {
protected:
    // The order matters: the set ids come from the loaded library, the profiles need the ids, and
    // the window is created once the active profile exists. A fatal failure here makes the test
    // body be skipped.
    void SetUp() override {
        const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // list.
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        GamePlayController* game = GamePlayController::Instance(engine);
        ASSERT_TRUE(game && game->VillagesLibrary);
        for (const auto& entry : game->VillagesLibrary->Elements) setIds.push_back(entry.first);
        profiles.emplace(nullptr, setIds);
        engine.Services().Provide<ProfilesManager>(&*profiles);
        profiles->Start();
        window = content.Templates().Instantiate("ProgressWindow", &PopupsManager::Instance(engine)->Object());
        ASSERT_NE(window, nullptr);
        Tick(2);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    ProgressWindow& Window() { return *window->GetComponent<ProgressWindow>(); }

    ComponentRegistry registry;
    ContentLoader content{registry};
    std::vector<std::int32_t> setIds;
    // Optional because the set ids it is built from are known only after the content is loaded. It
    // stands before the engine, so the engine and its components are destroyed first.
    std::optional<ProfilesManager> profiles;
    Engine engine;
    StandardSystems systems = StandardSystems::AddTo(engine);
    // Not owned: the object belongs to the scene.
    SceneObject* window = nullptr;
};

TEST_F(ProgressWindowTest, ShowsEachSetThenPlaceholdersAndRefreshesOnProfileChanges) {
    ASSERT_EQ(Window().Pages().size(), 1u);
    ProgressPage& page = *Window().Pages().front();
    EXPECT_TRUE(page.Object().ActiveSelf()) << "the first page is shown";
    const auto thumbnails = page.Object().GetComponentsInChildren<VillageThumbnail>(true);
    ASSERT_EQ(thumbnails.size(), setIds.size());
    const GameConfig* config = GameConfig::Instance(engine);
    ASSERT_NE(config, nullptr);
    // The total is a target, not a limit: with more sets than the total there are no placeholders
    // and the page holds just the sets.
    EXPECT_EQ(static_cast<std::int32_t>(page.Object().ChildCount()), std::max<std::int32_t>(config->VillageTotalCount, static_cast<std::int32_t>(setIds.size())))
        << "the sets and the placeholders up to the configured total";

    // The open first set shows its high score; five of six unlocked reads 5/6.
    Profile& profile = *profiles->ActivePlayerProfile();
    // No refresh is triggered after this call, so the thumbnail has to learn of the new score from
    // the profile's own change event.
    profile.GameSummaryCount(setIds.front(), 42, 0);
    const std::string counter = thumbnails.front()->Counter->Text();
    EXPECT_NE(counter.find("42"), std::string::npos) << counter;
    // Writing the status directly goes past the profile's methods, so the refresh is triggered by
    // hand. One closed building is enough to make the whole set count as locked, and the counter
    // changes from the score to 5/6.
    profile.GetProgress(setIds.front())->BuildingUnlockStatus[3] = false;
    profiles->RefreshTrigger();
    EXPECT_EQ(thumbnails.front()->Counter->Text(), "5/6");
    EXPECT_EQ(thumbnails.front()->Background->color, thumbnails.front()->BackgroundLockedColor);

    // The header: the empire's name, the global score and the stars, the stars following
    // each change while shown and not after the window is hidden.
    auto* stars = window->GetComponentInChildren<ProgressStarsCounter>(true);
    ASSERT_NE(stars, nullptr);
    profile.StarsEarn(7);
    profiles->RefreshTrigger();
    // The leading space in the searched text keeps a number such as 17 from passing as 7.
    EXPECT_NE(stars->Counter->Text().find(" 7"), std::string::npos) << stars->Counter->Text();
    window->SetActive(false);
    // Earned while the window is hidden: the label must stay at 7 now and show 8 once the window
    // is active again.
    profile.StarsEarn(1);
    profiles->RefreshTrigger();
    EXPECT_NE(stars->Counter->Text().find(" 7"), std::string::npos) << "hidden: no longer listening";
    window->SetActive(true);
    EXPECT_NE(stars->Counter->Text().find(" 8"), std::string::npos) << "refreshed when shown again";
    Window().Refresh();
    EXPECT_EQ(Window().EmpireName->Text(), profile.Nick());
    // One set has a score, so the global score equals its 42, even though that set has since been
    // made to look locked.
    EXPECT_NE(Window().GlobalScore->Text().find(" 42"), std::string::npos) << Window().GlobalScore->Text();
}

TEST_F(ProgressWindowTest, AThumbnailOpensItsSetAndABuildingItsPreviewUntilOk) {
    const auto thumbnails = Window().Pages().front()->Object().GetComponentsInChildren<VillageThumbnail>(true);
    ASSERT_FALSE(thumbnails.empty());
    thumbnails.front()->Click();
    VillageInfoWindow* info = Window().VillageInfoWindow;
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Object().ActiveInHierarchy());
    EXPECT_EQ(info->ShownSetId(), setIds.front());
    ASSERT_EQ(info->Thumbnails().size(), 6u);
    // The thumbnails are in building order, so an index into the list can be used as the
    // building's number.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(info->Thumbnails()[i]->BuildingNumber(), static_cast<std::int32_t>(i));

    info->Thumbnails()[2]->Click();
    // The preview is created under the info window, so it is looked up there both while it is open
    // and after it is closed.
    auto* preview = info->Object().GetComponentInChildren<BuildingUnlockPopup>(true);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Content(), nullptr) << "the building's own popup content";
    // About a second for the popup to appear; visibility is not expected right after the click.
    Tick(60);
    EXPECT_TRUE(preview->IsVisible());
    preview->Ok();
    // Closing takes time as well, and the popup's object is gone only after it.
    Tick(60);
    EXPECT_EQ(info->Object().GetComponentInChildren<BuildingUnlockPopup>(true), nullptr) << "gone once closed";

    info->Close();
    // Checked without a tick in between: closing hides the window and drops its thumbnails at
    // once, so pointers taken from the list earlier must not be used after it.
    EXPECT_FALSE(info->Object().ActiveSelf());
    EXPECT_TRUE(info->Thumbnails().empty());
    Tick(1);
    EXPECT_TRUE(window->ActiveInHierarchy()) << "the progress window stays under it";
}

}  // namespace
}  // namespace rh
