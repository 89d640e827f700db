#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/SheetFixture.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/SelectableItem.h"
#include "platform/ui/Toggle.h"
#include "tokens/Token.h"
#include "tokens/TokenController.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokensManager.h"
#include "tokens/TokensSelectingPopup.h"
#include "tokens/TokensSelectingTooltip.h"

namespace rh::testing_tokens {

/// The shipped game in its first empire-expanding stage (SheetFixture), with helpers to claim
/// tokens directly, to show their popups, and to play new games on a table of chosen tokens.
class TokensFixture : public testing_sheet::SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        if (HasFatalFailure()) return;
        catalogue = TokensManager::Instance(engine)->Tokens;
    }
    void TearDown() override {
        if (TokensManager* m = TokensManager::Instance(engine)) m->Tokens = catalogue;
        SheetFixture::TearDown();
    }

    const Token* T(const char* name) { return TokensManager::TokenFind(engine, name); }
    /// Claims the token for this round as the selection does; the new claimed token.
    TokenController& Claim(const char* name) {
        Empire()->TokenControllerCreate({T(name)});
        return *Empire()->TokenControllers().back();
    }
    template <class P = TokenPopup>
    P& PopupOf(TokenController& token) {
        P* popup = token.Popup() ? token.Popup()->GetComponent<P>() : nullptr;
        EXPECT_NE(popup, nullptr) << (token.Token() ? token.Token()->Name() : "no token");
        return *popup;
    }
    /// Ticks until the popup shown is visible (come in); false after 2 s.
    bool UntilVisible(const Popup& popup) {
        for (int i = 0; i < 120; ++i) {
            if (PopupsManager::ActivePopupIn(engine) == &popup && popup.IsVisible()) return true;
            Tick();
        }
        return false;
    }
    /// Ticks until no popup is shown; false after 2 s.
    bool UntilClosed() {
        for (int i = 0; i < 120 && PopupsManager::ActivePopupIn(engine); ++i) Tick();
        Tick(20);  // the hide animation of the last one
        return PopupsManager::ActivePopupIn(engine) == nullptr;
    }
    static void Pick(std::vector<SelectableItem*> items, std::size_t k) {
        ASSERT_LT(k, items.size());
        items[k]->Toggle->SetIsOn(!items[k]->Toggle->IsOn());
    }

    /// A new game whose catalogue (and so whose table) is exactly these tokens; the number on
    /// the table and to select as given. Plays to the token selection of round 0.
    TokensSelectingPopup* NewGameOn(const std::vector<const char*>& names, int onTable, int toSelect) {
        StartGameOn(names, onTable, toSelect);
        return ReachSelection();
    }
    void StartGameOn(const std::vector<const char*>& names, int onTable, int toSelect) {
        game->GameExit(false);
        Tick();
        TokenList only;
        for (const char* n : names) only.push_back(T(n));
        TokensManager::Instance(engine)->Tokens = only;
        game->TokensOnTableNumber = onTable;
        game->TokensToSelectDefaultNumber = toSelect;
        game->GameStart(0, 0, false);
    }
    /// Plays on (closing the roller, answering yes on the way) until the token selection has
    /// come in; nullptr after 10 s.
    TokensSelectingPopup* ReachSelection() {
        for (int i = 0; i < 600; ++i) {
            auto* popup = dynamic_cast<TokensSelectingPopup*>(PopupsManager::ActivePopupIn(engine));
            if (Empire() && Empire()->Stage() == EmpireStage::TokenSelecting && popup && popup->IsVisible() &&
                !FadeImage::Instance(engine)->IsFading())
                return popup;
            RollerController* roller = game->RollerController;
            if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() &&
                !FadeImage::Instance(engine)->IsFading())
                roller->ButtonClose->Click();
            // A turn-end confirmation on the way is answered yes.
            if (Popup* shown = PopupsManager::ActivePopupIn(engine); shown && shown != popup && shown->IsVisible() &&
                                                             shown->ButtonYes &&
                                                             shown->ButtonYes->Object().ActiveInHierarchy())
                shown->ButtonYes->Click();
            Tick();
        }
        return nullptr;
    }
    static std::vector<SelectableItem*> Offered(TokensSelectingPopup& popup) {
        return popup.IsMulti() ? popup.TokensSelectorMulti->ItemsAll() : popup.TokensSelector->Items();
    }
    static TokenList OfferedTokens(TokensSelectingPopup& popup) {
        TokenList out;
        for (SelectableItem* item : Offered(popup)) out.push_back(dynamic_cast<const Token*>(item->Content()));
        return out;
    }
    /// ids of the claimed tokens in the empire's registry.
    std::vector<std::int32_t> ClaimedIdsInRegistry() {
        std::vector<std::int32_t> ids;
        for (const auto& [id, element] : Empire()->Commands().Elements())
            if (dynamic_cast<TokenController*>(element)) ids.push_back(id);
        return ids;
    }

    TokenList catalogue;
};

}  // namespace rh::testing_tokens
