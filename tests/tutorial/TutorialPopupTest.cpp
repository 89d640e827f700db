#include <gtest/gtest.h>

#include "shell/MyTweenScale.h"
#include "tutorial/TutorialFixture.h"

namespace rh {
namespace {

// A hint of three pages: next on the first two, dismiss on the last; paging past it marks the
// hint seen (saved), hides the layer, and the hint does not show again until a reset.
TEST_F(TutorialFixture, AHintPagesThroughOnceAndShowsAgainAfterAReset) {
    EXPECT_FALSE(layer_->ActiveSelf()) << "hidden at start";
    ASSERT_TRUE(tutorial_->ShowIfNotShown(0));
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(popup_->PagesCounter(), page);
        EXPECT_EQ(next_->ActiveSelf(), page < 2) << "page " << page;
        EXPECT_EQ(dismiss_->ActiveSelf(), page == 2) << "page " << page;
        EXPECT_EQ(Shown(), std::string("hint_0_") + static_cast<char>('a' + page));
        EXPECT_FALSE(message_->Text().empty());
        EXPECT_FALSE(settings_.Current.TutorialStepsCompletion[0]) << "page " << page;
        popup_->PageNextOrClose();
    }
    EXPECT_TRUE(settings_.Current.TutorialStepsCompletion[0]);
    EXPECT_FALSE(layer_->ActiveSelf());
    EXPECT_FALSE(tutorial_->ShowIfNotShown(0)) << "seen once";
    EXPECT_TRUE(settings_.Current.IsTutorialEnabled) << "other hints are still unseen";

    settings_.TutorialResetCompletion();
    EXPECT_TRUE(tutorial_->ShowIfNotShown(0));
    EXPECT_EQ(Shown(), "hint_0_a");
}

TEST_F(TutorialFixture, HintsStayHiddenWhenTheTutorialIsOffOrTheHintIsUnknown) {
    settings_.TutorialDisable();
    EXPECT_FALSE(tutorial_->ShowIfNotShown(1));
    settings_.TutorialEnable();
    EXPECT_FALSE(tutorial_->ShowIfNotShown(7)) << "no such hint in the content";
    EXPECT_FALSE(layer_->ActiveSelf());
    // A one-page hint shows dismiss at once; the last unseen hint turns the hints off.
    settings_.Current.TutorialStepsCompletion = {true, false, true};
    ASSERT_TRUE(tutorial_->ShowIfNotShown(1));
    EXPECT_FALSE(next_->ActiveSelf());
    EXPECT_TRUE(dismiss_->ActiveSelf());
    popup_->PageNextOrClose();
    EXPECT_FALSE(settings_.Current.IsTutorialEnabled);
}

// A game step records nothing in the settings when paged through.
TEST_F(TutorialFixture, AGameStepPagesThroughWithoutTouchingTheHints) {
    game_->Restore({true, 1});
    ASSERT_TRUE(game_->Step(2));
    EXPECT_EQ(Shown(), "step_2_a");
    popup_->PageNextOrClose();
    popup_->PageNextOrClose();
    EXPECT_EQ(Shown(), "step_2_c");
    popup_->PageNextOrClose();
    EXPECT_FALSE(layer_->ActiveSelf());
    EXPECT_EQ(settings_.Current.TutorialStepsCompletion, std::vector<bool>(3, false));
}

// Under 0.01 s a step shows at once; a longer delay keeps the popup minimised over its layer
// until the delay has passed.
TEST_F(TutorialFixture, AStepsDelayKeepsThePopupMinimisedUntilItPasses) {
    tutorial_->GameStepsInformations[1].Delay = 0.005f;
    game_->Restore({true, 0});
    ASSERT_TRUE(game_->Step(1));
    EXPECT_EQ(Shown(), "step_1");

    game_->Restore({true, 2});
    ASSERT_TRUE(game_->Step(3));
    EXPECT_TRUE(layer_->ActiveSelf());
    EXPECT_TRUE(tutorial_->IsWaiting());
    EXPECT_EQ(popup_->Object().localScale.x, 0.0f);
    EXPECT_EQ(Shown(), "");
    RunFor(0.4f);
    EXPECT_EQ(Shown(), "") << "still waiting at 0.4 s";
    RunFor(0.15f);
    EXPECT_EQ(Shown(), "step_3");
    EXPECT_EQ(popup_->Object().localScale.x, 1.0f);
}

// A step raised while the previous one waits replaces it: only the newest shows.
TEST_F(TutorialFixture, ANewStepReplacesOneStillWaiting) {
    game_->Restore({true, 2});
    ASSERT_TRUE(game_->Step(3));
    ASSERT_TRUE(game_->Step(4));
    EXPECT_EQ(Shown(), "step_4");
    RunFor(0.6f);
    EXPECT_EQ(Shown(), "step_4");
}

// Pressing again while the popup leaves does nothing, and a step raised meanwhile is not lost
// when that exit would have ended.
TEST_F(TutorialFixture, PressesDuringTheExitAreIgnoredAndAStepRaisedThenStillShows) {
    MyTweenScale hide;
    hide.Time = 0.2f;
    hide.DestScale = {0.5f, 0.5f, 1.0f};
    popup_->TweenPopupHide = &hide;
    game_->Restore({true, 1});
    ASSERT_TRUE(game_->Step(2));
    popup_->PageNextOrClose();
    popup_->PageNextOrClose();
    popup_->PageNextOrClose();  // the last page: the exit begins
    EXPECT_TRUE(popup_->IsClosing());
    EXPECT_EQ(Shown(), "");
    for (int i = 0; i < 5; ++i) popup_->PageNextOrClose();
    RunFor(0.3f);
    EXPECT_FALSE(layer_->ActiveSelf()) << "the exit ended once, normally";

    ASSERT_TRUE(game_->Step(3));  // delayed
    RunFor(0.6f);
    ASSERT_EQ(Shown(), "step_3");
    popup_->PageNextOrClose();  // its exit begins...
    game_->Restore({true, 2});
    ASSERT_TRUE(game_->Step(3));  // ...and the same delayed step comes again meanwhile
    RunFor(0.3f);
    EXPECT_TRUE(layer_->ActiveSelf()) << "the cut exit dismissed nothing";
    RunFor(0.3f);
    EXPECT_EQ(Shown(), "step_3");
}

}  // namespace
}  // namespace rh
