/*
 * Drives a running game through its token stages, one frame at a time, and checks what the player
 * is offered, what gets claimed and what is left behind. A test puts chosen tokens on the table,
 * picks from the selection popup and closes it, then ticks until the empire reaches a later stage.
 * The waits are bounded, so a stage that never arrives ends in a failed check instead of a hang.
 * Stage listeners capture local vectors by reference and are disconnected before the test ends.
 */
#include <gtest/gtest.h>

#include "tokens/TokenPopupAlly.h"
#include "tokens/TokensFixture.h"

namespace rh::testing_tokens {
namespace {

using TokenStagesTest = TokensFixture;

TEST_F(TokenStagesTest, ARoundWithoutAutoUseTokensPassesTheClaimingStageWithoutAPopup) {
    TokensSelectingPopup* popup = NewGameOn({"TokenBoon", "TokenYield", "TokenExport"}, 3, 1);
    ASSERT_NE(popup, nullptr);
    Pick(Offered(*popup), 1);
    // Every stage entered from here on, with whether a popup was up when it began.
    std::vector<std::pair<EmpireStage, bool>> entered;
    // Connected before the popup closes, so the claiming stage is caught as it begins. The popup
    // flag is read at each stage's start: the flag stored with the expanding stage therefore tells
    // whether claiming left a popup up.
    const int connection = Empire()->OnStageStarted.Connect(
        [&](EmpireStage stage) { entered.push_back({stage, PopupsManager::ActivePopup() != nullptr}); });
    popup->ButtonClose->Click();
    for (int i = 0; i < 300 && Empire()->Stage() != EmpireStage::EmpireExpanding; ++i) Tick();
    Empire()->OnStageStarted.Disconnect(connection);
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0].first, EmpireStage::TokenClaiming);
    EXPECT_EQ(entered[1].first, EmpireStage::EmpireExpanding);
    EXPECT_FALSE(entered[1].second) << "the claiming stage showed no popup";
    EXPECT_EQ(PopupsManager::ActivePopup(), nullptr);
    ASSERT_EQ(Empire()->TokenControllers().size(), 1u);
    EXPECT_FALSE(Empire()->TokenControllers()[0]->IsUsed()) << "it waits behind the token button";
    EXPECT_TRUE(EmpireController::IsTokenInteractable());

    // Outside the tutorial it still waits there during the round's outro.
    std::vector<bool> interactableInOutro;
    const int outro = Empire()->OnStageStarted.Connect([&](EmpireStage stage) {
        if (stage == EmpireStage::Outro) interactableInOutro.push_back(EmpireController::IsTokenInteractable());
    });
    Empire()->StageDone();
    for (int i = 0; i < 60 && interactableInOutro.empty(); ++i) Tick();
    Empire()->OnStageStarted.Disconnect(outro);
    // Comparing the whole vector checks three things at once: the outro began within 60 ticks, it
    // was recorded once, and the token was interactable then. An empty vector would fail too.
    EXPECT_EQ(interactableInOutro, std::vector<bool>{true});
}

TEST_F(TokenStagesTest, TwoAutoUseTokensShowTheirPopupsOneAfterTheOther) {
    TokensSelectingPopup* popup = NewGameOn({"TokenAlly", "TokenLuckyCoin"}, 2, 2);
    ASSERT_NE(popup, nullptr);
    // The offer is copied before the popup closes, to compare the claiming order with it
    // afterwards.
    const TokenList offered = OfferedTokens(*popup);
    for (SelectableItem* item : Offered(*popup)) item->Toggle->SetIsOn(true);
    const std::int32_t peons = Treasury().Peons();
    const std::int32_t gold = Treasury().ResourceQuantity(R("Gold"));
    popup->ButtonClose->Click();

    // The controllers do not have to exist right after the click, so up to 120 frames may pass.
    // The lambda returns the list by value, which keeps the indices below fixed while the popups
    // are worked through.
    const auto claimed = [&] {
        for (int i = 0; i < 120 && Empire()->TokenControllers().size() < 2; ++i) Tick();
        return Empire()->TokenControllers();
    }();
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[0]->Token(), offered[0]);
    for (int k = 0; k < 2; ++k) {
        TokenPopup& shown = PopupOf(*claimed[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(UntilVisible(shown)) << "token " << k;
        EXPECT_EQ(Empire()->Stage(), EmpireStage::TokenClaiming);
        // The other token is at index 1 - k: with k = 0 the second popup must not be up yet, with
        // k = 1 the first must already be gone.
        EXPECT_FALSE(PopupOf(*claimed[static_cast<std::size_t>(1 - k)]).Object().ActiveSelf())
            << "one popup at a time";
        shown.ButtonOK->Click();
    }
    ASSERT_TRUE(ReachExpanding());
    // Measured against the counts taken before the selection closed, so a token applied twice or
    // not at all would show.
    EXPECT_EQ(Treasury().Peons(), peons + 1);
    EXPECT_EQ(Treasury().ResourceQuantity(R("Gold")), gold + 2);
    EXPECT_FALSE(EmpireController::IsTokenInteractable()) << "auto-use tokens never wait";
}

TEST_F(TokenStagesTest, ARedrawReplacesTheOfferForLaterRoundsAndSurvivesAResume) {
    StartGameOn({"TokenAlly", "TokenLuckyCoin", "TokenTimber", "TokenFeast", "TokenBoon", "TokenYield",
                 "TokenExport"},
                3, 1);
    EmpireController::SetRandomizeTokensAllowed(true);
    TokensSelectingPopup* popup = ReachSelection();
    ASSERT_NE(popup, nullptr);
    const TokenList table = Empire()->TokensAvailable();
    EXPECT_EQ(OfferedTokens(*popup), table);
    ASSERT_TRUE(popup->ButtonRandomize->Object().ActiveInHierarchy());
    testing_sheet::EventCounter& redraws = Count("OnTokensRandomized");
    popup->ButtonRandomize->Click();
    Tick(12);  // it hides first
    ASSERT_EQ(ReachSelection(), popup);
    EXPECT_EQ(redraws.count, 1);
    ASSERT_TRUE(Empire()->RandomizedTokens().has_value());
    const TokenList redrawn = *Empire()->RandomizedTokens();
    ASSERT_EQ(redrawn.size(), 3u);
    // Only the first of the three is compared with the table; the other two may repeat tokens from
    // it.
    EXPECT_EQ(std::count(table.begin(), table.end(), redrawn[0]), 0) << "its first token is new to the table";
    EXPECT_EQ(OfferedTokens(*popup), redrawn);
    EXPECT_NE(SavedText().find("\"randomizedTokens\""), std::string::npos) << "saved at once";

    // The next round offers the re-drawn tokens again, the table itself unchanged.
    ASSERT_TRUE(ReachExpanding());
    Empire()->RoundNext();
    // Switched off before the selection is reached, so the offer checked next must be the stored
    // one. The round index counts from zero, so 1 is the second round.
    EmpireController::SetRandomizeTokensAllowed(false);
    popup = ReachSelection();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game->Round(), 1);
    EXPECT_EQ(OfferedTokens(*popup), redrawn);
    EXPECT_EQ(Empire()->TokensAvailable(), table);

    // Left in the selection and resumed: the same offer, and no re-draw until allowed again.
    game->GameExit(false);
    Tick();
    ASSERT_TRUE(game->GameResume());
    // Fetched again, since the pointer held from before the exit need not belong to the resumed
    // game.
    popup = ReachSelection();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(OfferedTokens(*popup), redrawn);
    EXPECT_EQ(Empire()->TokensAvailable(), table);
    EXPECT_FALSE(popup->ButtonRandomize->Object().ActiveSelf());
}

TEST_F(TokenStagesTest, DiscardedTokensLeaveTheRegistry) {
    TokenController& token = Claim("TokenExport");
    const std::int32_t id = token.ID();
    ASSERT_GE(id, 0);
    ASSERT_EQ(EmpireController::ElementGet(id), &token);
    // A reference handle, unlike a raw pointer, can still be asked after the object is gone: it
    // then yields null.
    const ObjectRef popup = token.Popup()->Ref();
    token.Discard();
    EXPECT_EQ(token.ID(), -1);  // still readable until the frame ends
    EXPECT_EQ(EmpireController::ElementGet(id), nullptr);
    EXPECT_EQ(popup.Get(), nullptr);

    // The round start discards the rest: only the next round's own claim is registered.
    std::vector<ObjectRef> earlier;
    for (TokenController* t : Empire()->TokenControllers()) earlier.push_back(t->Object().Ref());
    ASSERT_FALSE(earlier.empty());
    ASSERT_TRUE(NextRound());
    for (const ObjectRef& ref : earlier) EXPECT_EQ(ref.Get(), nullptr);
    // Equal sizes show that no id of a discarded token stayed registered beside the new claim.
    EXPECT_EQ(ClaimedIdsInRegistry().size(), Empire()->TokenControllers().size());
    EXPECT_EQ(Empire()->TokenControllers().size(), 1u);
}

TEST_F(TokenStagesTest, TheTutorialTableIsAllyYieldExportAndAResumeKeepsIt) {
    game->GameExit(false);
    Tick();
    game->GameStart(0, 0, true);
    const TokenList expected = {T("TokenAlly"), T("TokenYield"), T("TokenExport")};
    EXPECT_EQ(game->TokensInGame(), expected);
    Tick(5);
    // Saved explicitly before leaving, so the resume has the tutorial's table to read back.
    game->GameSave();
    game->GameExit(false);
    Tick();
    ASSERT_TRUE(game->GameResume());
    EXPECT_EQ(game->TokensInGame(), expected);
}

}  // namespace
}  // namespace rh::testing_tokens
