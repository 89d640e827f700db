/*
 * Starts new games on a table of three known tokens and checks how the selection popup gates its
 * confirm button and hands the choice over as claimed tokens. NewGameOn plays up to the visible
 * popup, Pick flips an item's toggle, and ButtonClose serves as the confirm. The last two tests
 * cover the display around it: the blocking layer that hides the popup while held, and the HUD's
 * token button, which opens either a token's popup or a chooser.
 */
#include <gtest/gtest.h>

#include "game/HudController.h"
#include "platform/ui/OpacityGroup.h"
#include "tokens/TokensFixture.h"

namespace rh::testing_tokens {
namespace {

using TokensSelectingPopupTest = TokensFixture;

// The confirm button follows the number of picks: off at one, on at two, off again when a pick is
// withdrawn, and on once another item replaces it.
TEST_F(TokensSelectingPopupTest, WithTwoToSelectTheConfirmWaitsForExactlyTwo) {
    TokensSelectingPopup* popup = NewGameOn({"TokenBoon", "TokenYield", "TokenExport"}, 3, 2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsMulti());
    EXPECT_FALSE(popup->TokensSelector->Object().ActiveSelf());
    const auto items = Offered(*popup);
    ASSERT_EQ(items.size(), 3u);
    Button& take = *popup->ButtonClose;
    EXPECT_FALSE(take.interactable);
    Pick(items, 2);
    EXPECT_FALSE(take.interactable);
    Pick(items, 0);
    EXPECT_TRUE(take.interactable);
    EXPECT_FALSE(items[1]->Toggle->interactable) << "at the maximum the others lock";
    // Pick flips the toggle, so picking item 2 a second time deselects it, which also unlocks item
    // 1.
    Pick(items, 2);
    EXPECT_FALSE(take.interactable);
    EXPECT_TRUE(items[1]->Toggle->interactable);
    Pick(items, 1);
    EXPECT_TRUE(take.interactable);
    const TokenList offered = OfferedTokens(*popup);
    EXPECT_EQ(popup->TokensSelected(), (TokenList{offered[0], offered[1]})) << "in the selector's order";

    take.Click();
    ASSERT_TRUE(ReachExpanding());
    std::vector<const Token*> claimed;
    for (TokenController* t : Empire()->TokenControllers()) claimed.push_back(t->Token());
    // The comparison covers the whole list: the new game's empire holds exactly the two chosen
    // tokens, in the selector's order.
    EXPECT_EQ(claimed, (std::vector<const Token*>{offered[0], offered[1]}));
}

TEST_F(TokensSelectingPopupTest, WithOneToSelectTheLastPickIsTheChoice) {
    TokensSelectingPopup* popup = NewGameOn({"TokenBoon", "TokenYield", "TokenExport"}, 3, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsMulti());
    EXPECT_FALSE(popup->ButtonRandomize->Object().ActiveSelf()) << "no re-draw unless an ability allows it";
    const auto items = Offered(*popup);
    EXPECT_FALSE(popup->ButtonClose->interactable);
    Pick(items, 0);
    // The second pick replaces the first instead of being refused, so the confirm stays on with
    // one token selected.
    Pick(items, 2);
    EXPECT_TRUE(popup->ButtonClose->interactable);
    EXPECT_FALSE(items[0]->IsSelected());
    EXPECT_EQ(popup->TokensSelected(), (TokenList{OfferedTokens(*popup)[2]}));
}

TEST_F(TokensSelectingPopupTest, HoldingTheBlockingLayerShowsTheSheetThroughThePopup) {
    TokensSelectingPopup* popup = NewGameOn({"TokenBoon", "TokenYield", "TokenExport"}, 3, 1);
    ASSERT_NE(popup, nullptr);
    auto* blocking = PopupsManager::Instance(engine)->BlockingBackground->GetComponent<Button>();
    ASSERT_NE(blocking, nullptr);
    blocking->PointerDown({});
    // Only the opacity changes while the layer is held; the popup stays the active one and is
    // fully visible again on release.
    EXPECT_EQ(popup->CanvasGroup->alpha, 0.0f);
    blocking->PointerUp({}, false);
    EXPECT_EQ(popup->CanvasGroup->alpha, 1.0f);
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), popup) << "the press outside does not close it";
}

TEST_F(TokensSelectingPopupTest, TokenButtonShowsTheOneWaitingTokenOrTheChooserForMore) {
    // The game already holds the token claimed in round 0. Discarding it gives the button a start
    // with nothing waiting.
    for (TokenController* t : Empire()->TokenControllers()) t->Discard();
    Button& button = *game->HudController->Object().FindByPath("BottomBar/Tokens")->GetComponent<Button>();
    game->HudController->StatusRefresh();
    EXPECT_FALSE(button.interactable);

    TokenController& boon = Claim("TokenBoon");
    Claim("TokenAlly");  // auto-use: never offered by the button
    game->HudController->StatusRefresh();
    ASSERT_TRUE(button.interactable);
    // Two tokens are claimed, but the ally does not count as waiting, so the click goes straight
    // to the boon's popup without a chooser.
    button.Click();
    EXPECT_TRUE(UntilVisible(PopupOf(boon)));
    PopupOf(boon).Cancel();
    ASSERT_TRUE(UntilClosed());

    TokenController& yield = Claim("TokenYield");
    button.Click();
    auto* chooser = PopupsManager::Instance(engine)->TokenSelectingTooltip;
    ASSERT_TRUE(UntilVisible(*chooser));
    // The entries are the boon and the yield in claim order, with the ally left out, so child 1 is
    // the yield.
    ASSERT_EQ(chooser->buttonsParent->ChildCount(), 2u);
    chooser->buttonsParent->Child(1)->GetComponent<Button>()->Click();
    EXPECT_TRUE(UntilVisible(PopupOf(yield))) << "the chosen token's popup, once the chooser is hidden";
    EXPECT_FALSE(chooser->Object().ActiveSelf());
}

}  // namespace
}  // namespace rh::testing_tokens
