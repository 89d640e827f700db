#include <gtest/gtest.h>

#include "abilities/ChooseResourceToGainAbility.h"
#include "abilities/ChooseResourceToGainContent.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "treasury/Resource.h"
#include "village/BuildingSaveData.h"

namespace rh::testing_abilities {
namespace {

using ChooseResource = TradingFixture;

// Paying the building's last box builds it and asks for its resource; the confirmed choice
// marks the building used (asked no more), and every round after pays level + 1 of it.
TEST_F(ChooseResource, AsksWhenBuiltAndPaysTheChosenResourceAfterwards) {
    BuildingController& b = Building("Building_Guildhall");
    auto& ability = AbilityOf<ChooseResourceToGainAbility>(b);
    Plenty();
    for (BuildingBox* box : b.Boxes()) ASSERT_TRUE(box->TapAction());
    BuildingInGamePopup* popup = ShownBuildingPopup();
    ASSERT_NE(popup, nullptr) << "built: the choice is asked";
    auto& content = ContentOf<ChooseResourceToGainContent>(b);
    EXPECT_EQ(content.GetPopupType(), PopupType::NoButtons);
    EXPECT_FALSE(content.ButtonOk->IsInteractable());
    Choose(content.ItemsSelector, EntryOf(content.ItemsSelector, "Gold"));
    content.ButtonOk->Click();
    content.Skip();  // a second press while the popup leaves
    Settle();
    EXPECT_TRUE(b.IsUsed());
    EXPECT_EQ(ability.ResourceSelected(), R("Gold"));
    EXPECT_EQ(content.GetPopupType(), PopupType::OkCancel);

    b.LevelPendingUp();  // a level step raises the built event again
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr) << "confirmed: not asked again";
    b.MakeBuiltWorkingOrApplyLevel();
    const std::int32_t before = Held("Gold");
    ability.OnEventRaised(nullptr);
    EXPECT_EQ(Held("Gold") - before, 2) << "level 1: 2 units";

    ASSERT_TRUE(OpenPopup(b));
    EXPECT_TRUE(content.ResourceImage->Object().ActiveSelf()) << "the chosen resource is shown";
    EXPECT_EQ(content.ResourceImage->sprite, R("Gold")->Icon);
    EXPECT_FALSE(content.ItemsSelector->Object().ActiveSelf());
}

// Skipped, nothing is paid and the question comes back at the next level step; the built
// event of another building asks nothing.
TEST_F(ChooseResource, PaysNothingBeforeAChoiceAndAsksAgainUntilOneIsConfirmed) {
    BuildingController& b = Building("Building_Guildhall");
    auto& ability = AbilityOf<ChooseResourceToGainAbility>(b);
    Plenty();
    for (BuildingBox* box : b.Boxes()) ASSERT_TRUE(box->TapAction());
    ASSERT_NE(ShownBuildingPopup(), nullptr);
    ContentOf<ChooseResourceToGainContent>(b).Skip();
    Settle();
    EXPECT_FALSE(b.IsUsed());
    b.MakeBuiltWorkingOrApplyLevel();
    Treasury().ResetPeonsResourcesDiscountsBlueprints();
    ability.OnEventRaised(nullptr);
    for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) EXPECT_EQ(Held(r), 0) << r;

    ability.OnBuildingBuilt(&Building("Building_DarkChapel").Object());
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr) << "another building's event";
    b.LevelPendingUp();
    EXPECT_NE(ShownBuildingPopup(), nullptr) << "not confirmed: asked again";
}

// The choice is kept in the building's record by name and restored.
TEST_F(ChooseResource, KeepsItsChoiceInTheSave) {
    BuildingController& b = Building("Building_Guildhall");
    auto& ability = AbilityOf<ChooseResourceToGainAbility>(b);
    ability.SelectResource(R("Wood"));
    const std::string text = JsonRecordSerializer::ToJson(b.GenerateSaveDataBuilding(), GameRecordTypes());
    ability.ClearSelection();
    ability.SelectResource(R("Apple"));
    b.RestoreBuilding(JsonRecordSerializer::FromJson<BuildingSaveData>(text, GameRecordTypes()));
    EXPECT_TRUE(ability.IsResourceSelected());
    EXPECT_EQ(ability.ResourceSelected(), R("Wood"));
    EXPECT_EQ(JsonRecordSerializer::ToJson(b.GenerateSaveDataBuilding(), GameRecordTypes()), text);
}

}  // namespace
}  // namespace rh::testing_abilities
