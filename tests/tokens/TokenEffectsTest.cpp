/*
 * Claims the export, yield, boon and ally tokens in a running game and checks what each does to
 * the treasury, to its own used state and to the undo stack. Most tests follow one path: Claim
 * makes the token, Open brings its popup in, items are switched on in the popup's selector, and a
 * click on ButtonOK applies the effect. CommandUndo then has to restore the earlier state, except
 * for the ally, which leaves nothing to undo. The dice faces are fixed before a yield or boon
 * token is claimed, and the last test takes claimed tokens through a save and a resume.
 */
#include <gtest/gtest.h>

#include "dice/DiceResource.h"
#include "platform/ui/Label.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/TokenPopupAlly.h"
#include "tokens/TokenPopupBoon.h"
#include "tokens/TokenPopupExport.h"
#include "tokens/TokenPopupYield.h"
#include "tokens/TokensFixture.h"

namespace rh::testing_tokens {
namespace {

class TokenEffectsTest : public TokensFixture {
protected:
    /// The round's three resource dice show apple, stone and wood, in this order (faces of the
    /// shipped die: 0 apple, 1 stone, 2 wood).
    void DiceShowAppleStoneWood() {
        // Selector item k of the yield and boon popups stands for die k, so with these faces
        // picking item 2 means wood and picking item 1 means stone.
        auto& dice = *EmpireOf(engine).GetDiceResource();
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // faces not set.
        ASSERT_EQ(dice.size(), 3u);
        dice[0]->RolledFace = 0;
        dice[1]->RolledFace = 1;
        dice[2]->RolledFace = 2;
    }
    /// Shows the token's popup and waits until it is in.
    template <class P>
    P& Open(TokenController& token) {
        P& popup = PopupOf<P>(token);
        token.PopupShow();
        // EXPECT and not ASSERT, because a function that returns a value cannot contain a fatal
        // assertion.
        EXPECT_TRUE(UntilVisible(popup));
        return popup;
    }
    std::int32_t Q(const char* resource) { return Treasury().ResourceQuantity(R(resource)); }
};

TEST_F(TokenEffectsTest, ExportOfWoodAndStoneGivesAPointEachAndUndoTakesItAllBack) {
    Gain("Wood", 3);
    Gain("Stone", 1);
    // Points are compared with this starting value, so the test does not depend on what the game
    // has already awarded.
    const std::int32_t vp = Treasury().VictoryPoints();
    TokenController& token = Claim("TokenExport");
    auto& popup = Open<TokenPopupExport>(token);
    ASSERT_EQ(popup.ItemsSelector->ItemsTotalCount(), 2);  // only what is held
    EXPECT_FALSE(popup.MessageNoResorces->Object().ActiveSelf());
    EXPECT_FALSE(popup.ButtonOK->interactable) << "nothing chosen yet";
    // Each chosen item gives up one unit, whatever the stock: wood goes from 3 to 2, stone from 1
    // to 0, and the two units bring two points.
    for (SelectableItem* item : popup.ItemsSelector->ItemsAll()) item->Toggle->SetIsOn(true);
    EXPECT_TRUE(popup.ButtonOK->interactable);
    popup.ButtonOK->Click();
    EXPECT_EQ(Q("Wood"), 2);
    EXPECT_EQ(Q("Stone"), 0);
    EXPECT_EQ(Treasury().VictoryPoints(), vp + 2);
    EXPECT_TRUE(token.IsUsed());
    ASSERT_TRUE(UntilClosed());

    // The whole export is a single command, so one undo returns both goods, takes back both points
    // and frees the token.
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(Q("Wood"), 3);
    EXPECT_EQ(Q("Stone"), 1);
    EXPECT_EQ(Treasury().VictoryPoints(), vp);
    EXPECT_FALSE(token.IsUsed());
}

TEST_F(TokenEffectsTest, ExportValidatesOnlyUnitsHeldInTheirOwnStock) {
    TokenController& token = Claim("TokenExport");
    // The jokers are there to tempt the validation: three of them could pay for each missing unit
    // below if substitution were allowed.
    Treasury().Gain({Treasury().JokerResource, 3}, false);
    Gain("Wood", 1);
    struct Case {
        std::vector<std::string> names;
        bool valid;
    } cases[] = {
        {{"Wood"}, true},
        {{"Stone"}, false},          // jokers would cover it, but an export gives up real goods
        {{"Wood", "Stone"}, false},
        {{"Wood", "Wood"}, false},   // the second unit would come from the jokers
        {{"Joker"}, true},           // the joker stock itself is a real resource held
        {{"Empty"}, false},          // a blank face's placeholder is no good
        {{}, false},
    };
    // All cases run against the same stock of one wood and three jokers, so the expected values
    // also rely on validation leaving the treasury unchanged.
    for (const Case& c : cases) {
        std::string label;
        for (const auto& n : c.names) label += n + " ";
        EXPECT_EQ(Valid(CommandTokenExport(token.ID(), c.names)), c.valid) << label;
    }
}

TEST_F(TokenEffectsTest, ExportWithNothingHeldSaysSoAndCannotBeConfirmed) {
    TokenController& token = Claim("TokenExport");
    auto& popup = Open<TokenPopupExport>(token);
    EXPECT_EQ(popup.ItemsSelector->ItemsTotalCount(), 0);
    EXPECT_TRUE(popup.MessageNoResorces->Object().ActiveSelf());
    EXPECT_FALSE(popup.ButtonOK->interactable);
    // Calls the action directly, past the disabled button: the popup itself must refuse an empty
    // choice and leave neither a used token nor a command behind.
    popup.Trade();
    EXPECT_FALSE(token.IsUsed());
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
}

TEST_F(TokenEffectsTest, YieldMakesAWoodBoxFreeUntilItsUndo) {
    // One peon is needed to cross off the construction box. Taking the peons away afterwards makes
    // the wood box ineligible, so that its later eligibility can come only from the token.
    PeonsSet(1);
    ASSERT_TRUE(CrossOff("ConstructionBox_00"));  // unlocks the wood field
    PeonsSet(0);
    HarvestingBox& box = Harvesting("FieldWood", 0);
    ASSERT_FALSE(box.IsEgible());
    DiceShowAppleStoneWood();
    TokenController& token = Claim("TokenYield");
    auto& popup = Open<TokenPopupYield>(token);
    ASSERT_EQ(popup.ItemsSelector->Items().size(), 3u);
    EXPECT_FALSE(popup.ButtonOK->interactable);
    Pick(popup.ItemsSelector->Items(), 2);
    EXPECT_TRUE(popup.ButtonOK->interactable);
    popup.ButtonOK->Click();
    EXPECT_TRUE(Empire()->Modifiers->HarvestForFreeTest(R("Wood")));
    EXPECT_TRUE(box.IsEgible()) << "a free harvest needs no peon";
    // The tap harvests with zero peons and adds its own command on top of the yield's, which is
    // why two undos follow.
    ASSERT_TRUE(box.TapAction());
    EXPECT_EQ(Q("Wood"), 1);

    // Undo runs newest first. The harvest has to go before the yield that made it free.
    EmpireOf(engine).CommandUndo();  // the harvest
    EmpireOf(engine).CommandUndo();  // the yield
    EXPECT_FALSE(Empire()->Modifiers->HarvestForFreeTest(R("Wood")));
    EXPECT_FALSE(box.IsEgible()) << "it depends on peons again";
    EXPECT_FALSE(token.IsUsed());
}

TEST_F(TokenEffectsTest, BoonAddsTheChosenDiesResourceOnceAndItsPopupStaysSpent) {
    DiceShowAppleStoneWood();
    TokenController& token = Claim("TokenBoon");
    auto& popup = Open<TokenPopupBoon>(token);
    popup.Claim();  // nothing chosen: nothing happens
    EXPECT_FALSE(token.IsUsed());
    Pick(popup.ItemsSelector->Items(), 1);
    popup.ButtonOK->Click();
    EXPECT_EQ(Q("Stone"), 1);
    EXPECT_EQ(Q("Apple") + Q("Wood"), 0);
    EXPECT_TRUE(token.IsUsed());
    ASSERT_TRUE(UntilClosed());

    // The same token's popup is opened again after use. Picking a die must not bring the confirm
    // button back, and the direct Claim call below must be refused too.
    auto& again = Open<TokenPopupBoon>(token);
    Pick(again.ItemsSelector->Items(), 0);
    EXPECT_FALSE(again.ButtonOK->interactable) << "a used token's confirm stays off";
    again.Claim();
    EXPECT_EQ(Q("Apple"), 0);
    // Claim was called twice directly and the button clicked once; only the click has left a
    // command.
    EXPECT_EQ(Empire()->Commands().Commands().size(), 1u);
}

TEST_F(TokenEffectsTest, AllyGivesOneGeneralPeonOnceAndIsNoCommand) {
    PeonsSet(0);
    TokenController& token = Claim("TokenAlly");
    auto& popup = Open<TokenPopupAlly>(token);
    // There is nothing to choose in this popup, so the confirm button is on from the start.
    ASSERT_TRUE(popup.ButtonOK->interactable);
    popup.ButtonOK->Click();
    EXPECT_EQ(Treasury().Peons(), 1);
    // Asking for an unspecified action counts general peons only, so this shows that the new peon
    // is not tied to one kind of work.
    EXPECT_TRUE(EmpireOf(engine).PeonsTest(1, PeonAction::Unspecified));
    EXPECT_TRUE(EmpireOf(engine).PeonsTest(1, PeonAction::Construct)) << "usable for any action";
    EXPECT_TRUE(token.IsUsed());
    // The token is used but no command was recorded, so the peon cannot be taken back by undo.
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
    popup.Claim();
    EXPECT_EQ(Treasury().Peons(), 1);
}

TEST_F(TokenEffectsTest, ClaimedTokenSurvivesSaveAndResumeWithIdUsageAndAFreshPopup) {
    DiceShowAppleStoneWood();
    TokenController& boon = Claim("TokenBoon");
    Claim("TokenYield");
    // Gives the command directly instead of going through the popup; stone is a valid choice
    // because the second die shows it.
    EmpireOf(engine).CommandGive(std::make_unique<CommandTokenBoon>(boon.ID(), "Stone"));
    // Snapshots taken before the save, in claim order. The controllers are fetched anew after the
    // resume and compared with these by position.
    std::vector<TokenControllerSaveData> before;
    for (TokenController* t : Empire()->TokenControllers()) before.push_back(t->GenerateSaveDataToken());
    ASSERT_NE(boon.Popup(), nullptr);
    game->GameSave();
    game->GameExit(false);
    Tick();
    ASSERT_TRUE(game->GameResume());
    Tick();

    const auto claimed = Empire()->TokenControllers();
    // The one claimed in the selection of round 0 and the two above.
    ASSERT_EQ(claimed.size(), before.size());
    for (std::size_t k = 0; k < claimed.size(); ++k) {
        EXPECT_EQ(claimed[k]->GenerateSaveDataToken(), before[k]) << k;
        EXPECT_EQ(EmpireOf(engine).ElementGet(claimed[k]->ID()), claimed[k]);
        ASSERT_NE(claimed[k]->Popup(), nullptr);
        EXPECT_FALSE(claimed[k]->Popup()->ActiveSelf());
    }
    // Claim order is the token of round 0, then the boon, then the yield, so with three tokens the
    // second to last is index 1, the boon.
    TokenController& restored = *claimed[claimed.size() - 2];
    EXPECT_TRUE(restored.IsUsed());
    auto& popup = Open<TokenPopupBoon>(restored);
    EXPECT_EQ(popup.Controller(), &restored);
    EXPECT_FALSE(popup.ButtonOK->interactable);
    EmpireOf(engine).CommandUndo();  // the restored stack still reaches the restored token
    EXPECT_FALSE(restored.IsUsed());
}

}  // namespace
}  // namespace rh::testing_tokens
