/*
 * Plays popups through their whole life: the manager shows one, a click on an answer or on the
 * blocking layer starts its hide, the chosen handler runs when the hide tween ends, and the
 * blocking layer goes last. Popups are built before Open, so the layer's awakening finds and hides
 * them. RunTweens lasts a little longer than one tween, so checks placed before it see the state
 * at the click and checks after it see the settled one. Handlers append to the shared calls_ list,
 * which proves both which ones ran and in what order.
 */
#include <gtest/gtest.h>

#include "shell/PopupFixture.h"

namespace rh {

namespace {
// Which answer buttons are active, in the order the case table below fills them in.
struct ShownButtons {
    bool ok, cancel, yes, no;
};
// Dereferences all four button pointers, so the popup must have each one wired, as MakePopup does.
ShownButtons Shown(const Popup& p) {
    return {p.ButtonOk->Object().ActiveSelf(), p.ButtonCancel->Object().ActiveSelf(),
            p.ButtonYes->Object().ActiveSelf(), p.ButtonNo->Object().ActiveSelf()};
}
}  // namespace

using PopupsManagerTest = PopupFixture;

TEST_F(PopupsManagerTest, OpeningTheLayerHidesBlockingLayerAndEveryPopup) {
    Popup& a = MakePopup("A");
    Popup& b = MakePopup("B");
    Open();
    EXPECT_FALSE(BlockingShown());
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_FALSE(b.Object().ActiveSelf());
    EXPECT_EQ(PopupsManager::Instance(engine_), manager_);
}

TEST_F(PopupsManagerTest, ButtonsAreShownByType) {
    Popup& p = MakePopup("P");
    Open();
    struct Case {
        PopupType type;
        ShownButtons expected;
    };
    const Case cases[] = {
        {PopupType::Cancel, {false, true, false, false}},   {PopupType::Ok, {true, false, false, false}},
        {PopupType::OkCancel, {true, true, false, false}},  {PopupType::YesNo, {false, false, true, true}},
        {PopupType::YesNoCancel, {false, true, true, true}}, {PopupType::NoButtons, {false, false, false, false}},
    };
    // The same popup is shown again without being closed, so each call must also hide what the
    // previous type left on: going from OkCancel to YesNo turns ok and cancel off. The buttons are
    // read without a tick, so they must be right as soon as ShowPopup returns.
    for (const Case& c : cases) {
        manager_->ShowPopup(p.Object(), c.type, {}, {}, {}, {});
        const ShownButtons s = Shown(p);
        EXPECT_EQ(s.ok, c.expected.ok) << static_cast<int>(c.type);
        EXPECT_EQ(s.cancel, c.expected.cancel) << static_cast<int>(c.type);
        EXPECT_EQ(s.yes, c.expected.yes) << static_cast<int>(c.type);
        EXPECT_EQ(s.no, c.expected.no) << static_cast<int>(c.type);
    }
}

TEST_F(PopupsManagerTest, YesNoIgnoresTapOutsideAndNoRunsItsHandlerAfterTheHideThenDropsTheBlockingLayer) {
    Popup& p = MakePopup("Confirm");
    Open();
    bool blockingDuringHandler = false;
    // Handlers go in the order ok, cancel, yes, no. The last is written out instead of using
    // Record because it must sample the blocking layer at the moment it runs.
    manager_->ShowPopup(p.Object(), PopupType::YesNo, Record("ok"), Record("cancel"), Record("yes"), [&] {
        calls_.push_back("no");
        blockingDuringHandler = BlockingShown();
    });
    EXPECT_TRUE(BlockingShown());
    EXPECT_FALSE(p.IsVisible()) << "visible only once the entrance ends";
    RunTweens();
    EXPECT_TRUE(p.IsVisible());
    EXPECT_EQ(background_->color, manager_->BackgroundVisibleColor);

    blockingButton_->Click();  // a tap outside
    // Gives a hide enough time to finish if the tap had started one; only then does a popup that
    // is still active prove the tap was ignored.
    RunTweens();
    EXPECT_TRUE(p.Object().ActiveSelf());
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), &p);
    EXPECT_TRUE(calls_.empty());

    p.ButtonNo->Click();
    EXPECT_TRUE(calls_.empty()) << "the handler waits for the hide animation";
    EXPECT_TRUE(p.Object().ActiveSelf());
    // The popup stops being the active one at the click, although its object stays active until
    // the hide ends.
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), nullptr);
    RunTweens();
    EXPECT_EQ(calls_, std::vector<std::string>{"no"});
    EXPECT_TRUE(blockingDuringHandler) << "the blocking layer goes after the handler";
    EXPECT_FALSE(BlockingShown());
    EXPECT_FALSE(p.Object().ActiveSelf());
    EXPECT_EQ(p.Result(), PopupResult::No);
    EXPECT_EQ(background_->color, manager_->BackgroundHiddenColor);
    // The ignored tap left no sound; a tap that closes a popup adds "back" between these two.
    EXPECT_EQ(Played(), (std::vector<std::string>{"popup_show", "popup_hide"}));
}

TEST_F(PopupsManagerTest, OkCancelClosedByTapOutsideRunsNoHandlerAndDropsTheFingers) {
    Popup& p = MakePopup("Offer");
    Open();
    manager_->ShowPopup(p.Object(), PopupType::OkCancel, Record("ok"), Record("cancel"), Record("yes"), Record("no"));
    RunTweens();
    // The finger is pressed and never lifted, and the tick lets the touch layer take it in, so
    // there is a held finger for the close to drop.
    touch_.PressDown(7, {10.0f, 10.0f});
    engine_.Tick(kDt);
    ASSERT_EQ(touch_.Fingers().size(), 1u);

    blockingButton_->Click();
    // Checked before any tick: the click itself clears the fingers, not the end of the hide.
    EXPECT_TRUE(touch_.Fingers().empty()) << "the closing touch must not reach the game";
    RunTweens();
    EXPECT_TRUE(calls_.empty());
    // Closing from outside is not a cancel answer, even though this type has a cancel button.
    EXPECT_EQ(p.Result(), PopupResult::Undefined);
    EXPECT_FALSE(p.Object().ActiveSelf());
    EXPECT_FALSE(BlockingShown());
    EXPECT_EQ(Played(), (std::vector<std::string>{"popup_show", "back", "popup_hide"}));
}

TEST_F(PopupsManagerTest, SecondPopupReplacesTheUnansweredOneAtOnceWithoutItsHandlers) {
    Popup& first = MakePopup("First", PopupType::YesNo);
    Popup& second = MakePopup("Second", PopupType::Ok);
    Open();
    manager_->ShowPopup(first.Object(), Record("ok"), Record("cancel"), Record("yes"), Record("no"));
    RunTweens();
    // This overload takes no type, so the popup keeps the one MakePopup gave it.
    manager_->ShowPopup(second.Object(), [this] { calls_.push_back("second ok"); }, {}, {}, {});
    // No time has passed since the second was shown, so the first went without a hide tween.
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_FALSE(first.IsVisible());
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), &second);
    RunTweens();
    EXPECT_TRUE(calls_.empty());

    second.ButtonOk->Click();
    RunTweens();
    EXPECT_EQ(calls_, std::vector<std::string>{"second ok"});
}

// The turn end asks twice: the first confirmation's yes opens the second. The second must
// keep the blocking layer that the first one's hide would otherwise take away.
TEST_F(PopupsManagerTest, PopupShownFromAnAnswerKeepsTheBlockingLayer) {
    Popup& first = MakePopup("Workers", PopupType::YesNo);
    Popup& second = MakePopup("Blueprint", PopupType::YesNo);
    Open();
    // The inner ShowPopup runs inside the first popup's yes handler, which comes at the end of its
    // hide, just when the manager would drop the blocking layer.
    manager_->ShowPopup(first.Object(), {}, {}, [&] { manager_->ShowPopup(second.Object(), {}, {}, Record("yes"), {}); },
                        {});
    RunTweens();
    first.ButtonYes->Click();
    RunTweens();  // the first one hides, then the second one enters
    // A hide and an entrance follow each other here, 0.2 s each, so one run of about 0.27 s would
    // end in the middle of the entrance.
    RunTweens();
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), &second);
    EXPECT_TRUE(second.IsVisible());
    EXPECT_TRUE(BlockingShown());
    EXPECT_EQ(background_->color, manager_->BackgroundVisibleColor);

    second.ButtonYes->Click();
    RunTweens();
    EXPECT_EQ(calls_, std::vector<std::string>{"yes"});
    EXPECT_FALSE(BlockingShown());
}

TEST_F(PopupsManagerTest, PopupWithoutManagerRecordsTheAnswerOnly) {
    Popup& p = MakePopup("Hint", PopupType::Ok);
    Open();
    // Shown directly with a null manager, so no one reacts to the answer by hiding the popup.
    p.Show(nullptr, Record("ok"), {}, {}, {});
    RunTweens();
    p.ButtonOk->Click();
    RunTweens();
    EXPECT_EQ(p.Result(), PopupResult::Ok);
    EXPECT_TRUE(p.Object().ActiveSelf()) << "it closes itself";
    EXPECT_TRUE(calls_.empty());

    // Deactivate is what releases the stored answer: after the hide, the recorded "ok" handler
    // runs first and the callback given here second.
    p.Deactivate([this] { calls_.push_back("hidden"); }, false);
    RunTweens();
    EXPECT_EQ(calls_, (std::vector<std::string>{"ok", "hidden"}));
}

TEST_F(PopupsManagerTest, DestroyedPopupStopsBeingActive) {
    Popup& p = MakePopup("Gone", PopupType::YesNo);
    Open();
    manager_->ShowPopup(p.Object(), {}, {}, {}, {});
    engine_.Destroy(p.Object());
    // Read right after Destroy, with no tick between, so the active popup must be gone at once.
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), nullptr);
    manager_->CloseTopMostPopup(true);  // nothing to close, nothing touched
    RunTweens();
}

}  // namespace rh
