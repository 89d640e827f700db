#include <gtest/gtest.h>

#include "abilities/ModernFarmAbility.h"
#include "abilities/ModernFarmContent.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"

namespace rh::testing_abilities {
namespace {

using ModernFarmPopup = TradingFixture;

// Before the roll the popup offers the resources; OK is pressable only with one chosen, names
// it for the roll and marks the building used (a Skip pressed while the popup leaves changes
// nothing); Skip clears the choice. Both answer once.
TEST_F(ModernFarmPopup, NamesTheResourceOrClearsIt) {
    BuildingController& b = Working("Building_ModernFarm");
    auto& farm = AbilityOf<ModernFarmAbility>(b);
    auto& content = ContentOf<ModernFarmContent>(b);
    Answers named;
    ASSERT_TRUE(b.PreRollAbilityTrigger(named.Ok(), named.Cancel()));
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(content.GetPopupType(), PopupType::NoButtons);
    ASSERT_EQ(content.ItemsSelector->Items().size(), content.AvailableResources.size());
    EXPECT_FALSE(content.ButtonOk->IsInteractable());
    Choose(content.ItemsSelector, EntryOf(content.ItemsSelector, "Wood"));
    EXPECT_TRUE(content.ButtonOk->IsInteractable());
    content.ButtonOk->Click();
    content.Skip();  // a second press while the popup leaves
    Settle();
    EXPECT_EQ(named.ok, 1);
    EXPECT_EQ(named.cancel, 0);
    EXPECT_TRUE(b.IsUsedInTurn());
    EXPECT_TRUE(farm.IsResourceSelected());
    EXPECT_EQ(farm.SelectedResource(), R("Wood"));
    EXPECT_EQ(content.GetPopupType(), PopupType::OkCancel) << "used: no choice offered until the next round";

    b.UsageReset();
    Answers skipped;
    ASSERT_TRUE(b.PreRollAbilityTrigger(skipped.Ok(), skipped.Cancel()));
    ASSERT_NE(ShownPopup(), nullptr);
    content.Skip();
    Settle();
    EXPECT_EQ(skipped.cancel, 1);
    EXPECT_EQ(skipped.ok, 0);
    EXPECT_FALSE(farm.IsResourceSelected());
    EXPECT_FALSE(b.IsUsedInTurn());
}

}  // namespace
}  // namespace rh::testing_abilities
