/*
 * Ties six abilities and six building contents to the string names under which the component
 * registry knows them, their fields and their methods. Each block registers one type, hands its
 * binder to a helper that adds what the base classes contribute, then chains the type's own
 * entries. Field takes a member directly, Loader takes a reader built with a lower and an upper
 * bound, and Action takes a method. Nothing is stored here: the result lives in the registry
 * passed in.
 */
#include "abilities/TradingAbilitiesTypes.h"

#include "abilities/AbilitiesTypes.h"
#include "abilities/AdditionalTokensAbility.h"
#include "abilities/BastsAltarContent.h"
#include "abilities/ChooseResourceToGainAbility.h"
#include "abilities/ChooseResourceToGainContent.h"
#include "abilities/DarkChapelAbility.h"
#include "abilities/DeconstructionAbility.h"
#include "abilities/FujiAppleFestivalContent.h"
#include "abilities/GuardedWoodshedContent.h"
#include "abilities/ModernFarmAbility.h"
#include "abilities/ModernFarmContent.h"
#include "abilities/RandomizeFavorTokensAbility.h"
#include "abilities/WelcomePartyContent.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/events/GameEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "sheet/ShapeSegments.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"
#include "village/BlueprintUI.h"
#include "village/BuildingLevelCounterUI.h"

namespace rh {

namespace {

// Binds what an ability inherits from GameEventListener and BuildingAbility, so the type behind
// the binder has to derive from both. Binder is deduced at each call, and the returned reference
// lets the caller continue the same chain.
template <class Binder>
Binder& AbilityFields(Binder& binder) {
    return binder.Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Field("OnPerformAbilityEvents", &BuildingAbility::OnPerformAbilityEvents);
}

// Runs AbilityFields first, then adds the two methods of BuildingModalAbility. Call it in place of
// AbilityFields, not after it, or the three event fields are bound twice.
template <class Binder>
Binder& ModalAbilityFields(Binder& binder) {
    return AbilityFields(binder).Action("Execute", &BuildingModalAbility::Execute).Action("Cancel", &BuildingModalAbility::Cancel);
}

// Binds the nine members that BuildingContent gives its derived types. A base member added here
// reaches all six contents below at once, so their blocks list only what is their own.
template <class Binder>
Binder& ContentFields(Binder& binder) {
    return binder.Field("BuildingBackground", &BuildingContent::BuildingBackground)
        .Field("BuildingImage", &BuildingContent::BuildingImage)
        .Field("BuildingName", &BuildingContent::BuildingName)
        .Field("BuildingDescription", &BuildingContent::BuildingDescription)
        .Field("BuildingStatus", &BuildingContent::BuildingStatus)
        .Field("LevelCounter", &BuildingContent::LevelCounter)
        .Field("Blueprint", &BuildingContent::Blueprint)
        .Field("ContentInGameColor", &BuildingContent::ContentInGameColor)
        .Field("ContentPreviewColor", &BuildingContent::ContentPreviewColor);
}

// Builds the reader for a whole number from min to kQuantity. T is deduced from the member
// pointer, so a call names just the member, and a member that is not std::int32_t fails to
// compile. The lower bound is the caller's choice: 0 for Reward, 1 for TradeMultiplier.
template <class T>
auto Count(std::int32_t T::*member, std::int32_t min) {
    return BoundedField(member, min, content_bounds::kQuantity);
}

/// Cells per row or rows of a blueprint drawing: the blueprint grid is 5 x 5.
template <class T>
auto DrawingSize(std::int32_t T::*member) {
    // The braces make the compiler reject a grid size that does not fit std::int32_t. On the 5 x 5
    // grid, 1 and 5 are the outermost sizes in range; 0 and 6 lie outside.
    return BoundedField(member, std::int32_t{1}, std::int32_t{kShapeSegmentsSize});
}

}  // namespace

// Each binder gets a named variable because the helpers take a non-const reference, which a
// temporary cannot bind to. The strings are independent of the C++ names: renaming a member
// changes only its pointer here, while changing a string affects whatever refers to the old one.
void RegisterTradingAbilitiesTypes(ComponentRegistry& registry) {
    auto chapel = registry.Register<DarkChapelAbility>("DarkChapelAbility");
    ModalAbilityFields(chapel).Loader("Reward", Count(&DarkChapelAbility::Reward, 0));

    auto deconstruction = registry.Register<DeconstructionAbility>("DeconstructionAbility");
    ModalAbilityFields(deconstruction).Loader("VPAward", Count(&DeconstructionAbility::VPAward, 0));

    // The two dice counts are bounded one by one; no comparison between them is made at this
    // point.
    auto farm = registry.Register<ModernFarmAbility>("ModernFarmAbility");
    ModalAbilityFields(farm)
        .Loader("DiceNumber", Count(&ModernFarmAbility::DiceNumber, 0))
        .Loader("DicesMax", Count(&ModernFarmAbility::DicesMax, 0));

    // Has no entries of its own: the shared event fields, Execute and Cancel are all it exposes.
    auto tokens = registry.Register<AdditionalTokensAbility>("AdditionalTokensAbility");
    ModalAbilityFields(tokens);

    auto redraw = registry.Register<RandomizeFavorTokensAbility>("RandomizeFavorTokensAbility");
    ModalAbilityFields(redraw).Action("OnTokensRandomized", &RandomizeFavorTokensAbility::OnTokensRandomized);

    // Uses AbilityFields, not the modal helper, and binds this class's own Execute and Cancel
    // under the same two names that the modal abilities use.
    auto choose = registry.Register<ChooseResourceToGainAbility>("ChooseResourceToGainAbility");
    AbilityFields(choose)
        .Action("OnBuildingBuilt", &ChooseResourceToGainAbility::OnBuildingBuilt)
        .Action("Execute", &ChooseResourceToGainAbility::Execute)
        .Action("Cancel", &ChooseResourceToGainAbility::Cancel);

    auto farmContent = registry.Register<ModernFarmContent>("ModernFarmContent");
    ContentFields(farmContent)
        .Field("ItemsSelector", &ModernFarmContent::ItemsSelector)
        .Field("ButtonOk", &ModernFarmContent::ButtonOk)
        .Field("ButtonsSection", &ModernFarmContent::ButtonsSection)
        .Field("AvailableResources", &ModernFarmContent::AvailableResources)
        .Action("OK", &ModernFarmContent::OK)
        .Action("Skip", &ModernFarmContent::Skip)
        .Action("SelectionChanged", &ModernFarmContent::SelectionChanged);

    auto chooseContent = registry.Register<ChooseResourceToGainContent>("ChooseResourceToGainContent");
    ContentFields(chooseContent)
        .Field("ItemsSelector", &ChooseResourceToGainContent::ItemsSelector)
        .Field("ButtonOk", &ChooseResourceToGainContent::ButtonOk)
        .Field("ButtonsSection", &ChooseResourceToGainContent::ButtonsSection)
        .Field("ResourceImage", &ChooseResourceToGainContent::ResourceImage)
        .Field("AvailableResources", &ChooseResourceToGainContent::AvailableResources)
        .Action("OK", &ChooseResourceToGainContent::OK)
        .Action("Skip", &ChooseResourceToGainContent::Skip)
        .Action("SelectionChanged", &ChooseResourceToGainContent::SelectionChanged);

    // Source and destination are picked in separate selectors, so each has its own change action
    // instead of the single SelectionChanged of the other contents with a selector.
    auto festival = registry.Register<FujiAppleFestivalContent>("FujiAppleFestivalContent");
    ContentFields(festival)
        .Field("ItemsSelectorSrc", &FujiAppleFestivalContent::ItemsSelectorSrc)
        .Field("ItemsSelectorDst", &FujiAppleFestivalContent::ItemsSelectorDst)
        .Field("ButtonTrade", &FujiAppleFestivalContent::ButtonTrade)
        .Field("CounterIncreaseButton", &FujiAppleFestivalContent::CounterIncreaseButton)
        .Field("CounterDecreaseButton", &FujiAppleFestivalContent::CounterDecreaseButton)
        .Field("CounterText", &FujiAppleFestivalContent::CounterText)
        .Field("TradeSection", &FujiAppleFestivalContent::TradeSection)
        .Field("ResourcesAvailableForTrade", &FujiAppleFestivalContent::ResourcesAvailableForTrade)
        .Action("Trade", &FujiAppleFestivalContent::Trade)
        .Action("CounterIncrease", &FujiAppleFestivalContent::CounterIncrease)
        .Action("CounterDecrease", &FujiAppleFestivalContent::CounterDecrease)
        .Action("SelectionSrcChanged", &FujiAppleFestivalContent::SelectionSrcChanged)
        .Action("SelectionDstChanged", &FujiAppleFestivalContent::SelectionDstChanged);

    // No selector is bound: both sides of the trade are fields. TradeMultiplier starts at 1,
    // unlike the other counts here, which admit 0.
    auto woodshed = registry.Register<GuardedWoodshedContent>("GuardedWoodshedContent");
    ContentFields(woodshed)
        .Field("ButtonTrade", &GuardedWoodshedContent::ButtonTrade)
        .Field("CounterIncreaseButton", &GuardedWoodshedContent::CounterIncreaseButton)
        .Field("CounterDecreaseButton", &GuardedWoodshedContent::CounterDecreaseButton)
        .Field("CounterText", &GuardedWoodshedContent::CounterText)
        .Field("TradeSection", &GuardedWoodshedContent::TradeSection)
        .Field("ResurceSrc", &GuardedWoodshedContent::ResurceSrc)
        .Field("ResurceDst", &GuardedWoodshedContent::ResurceDst)
        .Loader("TradeMultiplier", Count(&GuardedWoodshedContent::TradeMultiplier, 1))
        .Action("Trade", &GuardedWoodshedContent::Trade)
        .Action("CounterIncrease", &GuardedWoodshedContent::CounterIncrease)
        .Action("CounterDecrease", &GuardedWoodshedContent::CounterDecrease);

    // SelectionChanged is what enables ButtonUse after Refresh has disabled it, so the selector's
    // change has to be wired to this action for Use to become reachable by the button.
    auto party = registry.Register<WelcomePartyContent>("WelcomePartyContent");
    ContentFields(party)
        .Field("ItemsSelector", &WelcomePartyContent::ItemsSelector)
        .Field("ButtonUse", &WelcomePartyContent::ButtonUse)
        .Action("Use", &WelcomePartyContent::Use)
        .Action("SelectionChanged", &WelcomePartyContent::SelectionChanged);

    // Both drawing sizes go through DrawingSize, which keeps the drawing within the blueprint
    // grid.
    auto altar = registry.Register<BastsAltarContent>("BastsAltarContent");
    ContentFields(altar)
        .Field("ButtonGenerateBlueprint", &BastsAltarContent::ButtonGenerateBlueprint)
        .Field("ButtonsSection", &BastsAltarContent::ButtonsSection)
        .Field("BlueprintDrawing", &BastsAltarContent::BlueprintDrawing)
        .Loader("DrawingSizeX", DrawingSize(&BastsAltarContent::DrawingSizeX))
        .Loader("DrawingSizeY", DrawingSize(&BastsAltarContent::DrawingSizeY))
        .Action("GenerateBlueprint", &BastsAltarContent::GenerateBlueprint)
        .Action("OnBlueprintDrawingSelectionChanged", &BastsAltarContent::OnBlueprintDrawingSelectionChanged);
}

}  // namespace rh
