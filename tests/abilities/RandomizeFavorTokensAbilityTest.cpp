#include <gtest/gtest.h>

#include "abilities/AbilityActLog.h"
#include "abilities/RandomizeFavorTokensAbility.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"
#include "tokens/TokensSelectingPopup.h"

namespace rh::testing_abilities {
namespace {

using RandomizeTokens = TradingFixture;

// Before the tokens are chosen a working building not used this round allows the re-draw;
// the re-draw withdraws it and marks the building used, so it is not allowed again this round.
TEST_F(RandomizeTokens, AllowsOneRedrawARound) {
    BuildingController& unbuilt = Building("Building_FortuneTent");
    EXPECT_FALSE(unbuilt.PreTokenSelectAbilityTrigger());
    EXPECT_FALSE(Empire()->IsRandomizeTokensAllowed());

    BuildingController& b = Working("Building_FortuneTent");
    auto& ability = AbilityOf<RandomizeFavorTokensAbility>(b);
    EXPECT_TRUE(b.PreTokenSelectAbilityTrigger());
    EXPECT_TRUE(Empire()->IsRandomizeTokensAllowed());
    const std::int64_t acted = AbilityActLog::Of(engine).Total();
    ability.OnEventRaised(nullptr);
    EXPECT_FALSE(Empire()->IsRandomizeTokensAllowed());
    EXPECT_TRUE(b.IsUsedInTurn());
    EXPECT_EQ(AbilityActLog::Of(engine).Total(), acted + 1);
    EXPECT_FALSE(b.PreTokenSelectAbilityTrigger()) << "used this round";
    EXPECT_FALSE(Empire()->IsRandomizeTokensAllowed());
}

// In play: the token selection of the next round offers the re-draw; pressed, the table is
// drawn again, and the selection comes back without it.
TEST_F(RandomizeTokens, TheTokenSelectionOffersTheRedraw) {
    BuildingController& b = Working("Building_FortuneTent");
    engine.Services().Withdraw<AbilityHost>(&host);
    Empire()->RoundNext();
    TokensSelectingPopup* selection = nullptr;
    for (int i = 0; i < 1200 && !selection; ++i) {
        RollerController* roller = game->RollerController;
        const bool fading = FadeImage::Instance(engine)->IsFading();
        if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
            roller->ButtonClose->Click();
        auto* shown = dynamic_cast<TokensSelectingPopup*>(PopupsManager::ActivePopupIn(engine));
        if (shown && shown->IsVisible()) selection = shown;
        else
            engine.Tick(kStep);
    }
    engine.Services().Provide<AbilityHost>(&host);
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->ButtonRandomize, nullptr);
    ASSERT_TRUE(selection->ButtonRandomize->IsActiveAndEnabled() && selection->ButtonRandomize->IsInteractable());
    selection->ButtonRandomize->Click();
    for (int i = 0; i < 240 && !(selection->IsVisible() && b.IsUsedInTurn()); ++i) engine.Tick(kStep);
    EXPECT_TRUE(b.IsUsedInTurn());
    EXPECT_FALSE(Empire()->IsRandomizeTokensAllowed());
    EXPECT_FALSE(selection->ButtonRandomize->IsActiveAndEnabled() && selection->ButtonRandomize->IsInteractable());
}

}  // namespace
}  // namespace rh::testing_abilities
