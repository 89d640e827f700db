/*
 * Registers the building abilities, their popup and their popup contents with the component
 * registry, so that content documents can build them by name and fill their fields.
 * RegisterAbilitiesTypes takes a binder for each type and chains onto it the type's fields,
 * bounded counts and callable actions. Small templates add what a family of types shares before a
 * type adds its own. DecodeField turns a JSON object into a ResourceContainer and reports problems
 * to the load context instead of throwing them itself. The names given as strings are separate
 * from the C++ identifiers, so changing a string changes what content must write.
 */
#include "abilities/AbilitiesTypes.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityResourceGain.h"
#include "abilities/BarracksAbility.h"
#include "abilities/BuildingContent.h"
#include "abilities/BuildingInGamePopup.h"
#include "abilities/CounterAbilitiesTypes.h"
#include "abilities/GenericTextAndSelectableDiceContent.h"
#include "abilities/MythicTreeContent.h"
#include "abilities/PayToRerollNumberOfDiceAbility.h"
#include "abilities/RerollNumberOfResourceDiceWithResultAbility.h"
#include "abilities/RerollNumberOfResourceDiceWithResultContent.h"
#include "abilities/RerollResourceNumberOfTimesAbility.h"
#include "abilities/RerollResourceNumberOfTimesContent.h"
#include "abilities/RerollWorkerDieIfNumberWasRolledAbility.h"
#include "abilities/TradingAbilitiesTypes.h"
#include "abilities/RewardAbilitiesTypes.h"
#include "abilities/Trade2SameResourceDiceResultsAbility.h"
#include "abilities/TriggerIfResourceIsRolledPostRollAbility.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/FieldCodec.h"
#include "platform/events/GameEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "shell/ItemsSelector.h"
#include "shell/PopupFields.h"
#include "shell/ItemsSelectorMulti.h"
#include "village/BlueprintUI.h"
#include "village/BuildingLevelCounterUI.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"

namespace rh {

// Leaves `out` untouched when the value is not an object or has no "Resource", so the caller's
// defaults survive. For example, {"Quantity": 3} gives one fault and the 3 is never read.
void DecodeField(const nlohmann::json& j, ResourceContainer& out, const LoadContext& ctx, const std::string& path) {
    if (!j.is_object())
        return ctx.Fault(path, std::string("expected an object {\"Resource\", \"Quantity\"}, found ") + JsonKind(j));
    // An unknown key is a fault under its own path but does not stop the decoding: {"Resource":
    // ..., "Quantity": 3, "Amount": 5} faults on "Amount" and still goes on to read the other two.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "Resource" && it.key() != "Quantity") ctx.Fault(JsonChild(path, it.key()), "unknown field");
    if (!j.contains("Resource")) return ctx.Fault(path, "a resource container needs a \"Resource\"");
    DecodeField(j.at("Resource"), out.resource, ctx, JsonChild(path, "Resource"));
    // Quantity is optional: without it the container keeps the quantity it came in with, which is
    // not reset to zero.
    if (j.contains("Quantity")) {
        // Read in 64 bits so that the range is checked before narrowing. Cast straight to 32 bits,
        // 4294967299 would wrap to 3 and look valid. The cast below relies on kQuantity fitting in
        // an int32_t.
        std::int64_t quantity = 0;
        if (ReadBoundedInt(j.at("Quantity"), 0, content_bounds::kQuantity, ctx, JsonChild(path, "Quantity"), quantity))
            out.Quantity = static_cast<std::int32_t>(quantity);
    }
}

namespace {

// A template because the binder's type depends on the component being registered. It returns the
// same binder, so a caller can go on chaining its own fields. The component must derive from both
// GameEventListener and BuildingAbility for these member pointers to convert.
template <class Binder>
Binder& AbilityFields(Binder& binder) {
    return binder.Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Field("OnPerformAbilityEvents", &BuildingAbility::OnPerformAbilityEvents);
}

// For abilities that derive from BuildingModalAbility: the shared ability fields plus the two
// actions that content can name to carry the ability out or turn it down.
template <class Binder>
Binder& ModalAbilityFields(Binder& binder) {
    return AbilityFields(binder).Action("Execute", &BuildingModalAbility::Execute).Action("Cancel", &BuildingModalAbility::Cancel);
}

// The fields that each ability content inherits from BuildingContent. The registration of
// BuildingContent itself spells out the same list, so a field added here has to be added there as
// well.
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

// Builds a loader for an int32_t count from `min` to kQuantity inclusive. The caller picks the
// minimum: 0 where a count of none is allowed, 1 where it is not. Members of another type do not
// match the parameter and fail to compile.
template <class T>
auto Count(std::int32_t T::*member, std::int32_t min) {
    return BoundedField(member, min, content_bounds::kQuantity);
}

}  // namespace

void RegisterAbilitiesTypes(ComponentRegistry& registry) {
    // The building popup and its content base, which every ability content extends.
    auto popup = registry.Register<BuildingInGamePopup>("BuildingInGamePopup");
    // The helpers take the binder by non-const reference, so it is held in a named variable first
    // rather than passed straight from Register.
    PopupFields<BuildingInGamePopup>(popup);
    registry.Register<BuildingContent>("BuildingContent")
        .Field("BuildingBackground", &BuildingContent::BuildingBackground)
        .Field("BuildingImage", &BuildingContent::BuildingImage)
        .Field("BuildingName", &BuildingContent::BuildingName)
        .Field("BuildingDescription", &BuildingContent::BuildingDescription)
        .Field("BuildingStatus", &BuildingContent::BuildingStatus)
        .Field("LevelCounter", &BuildingContent::LevelCounter)
        .Field("Blueprint", &BuildingContent::Blueprint)
        .Field("ContentInGameColor", &BuildingContent::ContentInGameColor)
        .Field("ContentPreviewColor", &BuildingContent::ContentPreviewColor);

    auto gain = registry.Register<AbilityResourceGain>("AbilityResourceGain");
    // Uses the plain ability fields, not the modal ones, so this type gets no "Execute" or
    // "Cancel" action from here.
    AbilityFields(gain).Field("BonusContainer", &AbilityResourceGain::BonusContainer);

    auto pay = registry.Register<PayToRerollNumberOfDiceAbility>("PayToRerollNumberOfDiceAbility");
    ModalAbilityFields(pay).Field("ResourceToPay", &PayToRerollNumberOfDiceAbility::ResourceToPay);

    auto worker = registry.Register<RerollWorkerDieIfNumberWasRolledAbility>("RerollWorkerDieIfNumberWasRolledAbility");
    // Both counts may be 0 here, whereas the RerollAttempts of RerollResourceNumberOfTimesAbility
    // starts at 1. RolledDiceNumbers goes through the ordinary field decoding, with no bound set
    // at this point.
    ModalAbilityFields(worker)
        .Loader("RerollAttempts", Count(&RerollWorkerDieIfNumberWasRolledAbility::RerollAttempts, 0))
        .Loader("VPRewardAmount", Count(&RerollWorkerDieIfNumberWasRolledAbility::VPRewardAmount, 0))
        .Field("RolledDiceNumbers", &RerollWorkerDieIfNumberWasRolledAbility::RolledDiceNumbers);

    auto trade = registry.Register<Trade2SameResourceDiceResultsAbility>("Trade2SameResourceDiceResultsAbility");
    ModalAbilityFields(trade).Field("BonusContainer", &Trade2SameResourceDiceResultsAbility::BonusContainer);

    auto some = registry.Register<RerollNumberOfResourceDiceWithResultAbility>("RerollNumberOfResourceDiceWithResultAbility");
    // At least one die: a NumberOfDice of 0 falls outside the range 1 to kQuantity.
    ModalAbilityFields(some)
        .Field("ResourceToReroll", &RerollNumberOfResourceDiceWithResultAbility::ResourceToReroll)
        .Loader("NumberOfDice", Count(&RerollNumberOfResourceDiceWithResultAbility::NumberOfDice, 1));

    auto times = registry.Register<RerollResourceNumberOfTimesAbility>("RerollResourceNumberOfTimesAbility");
    ModalAbilityFields(times).Loader("RerollAttempts", Count(&RerollResourceNumberOfTimesAbility::RerollAttempts, 1));

    auto rolled = registry.Register<TriggerIfResourceIsRolledPostRollAbility>("TriggerIfResourceIsRolledPostRollAbility");
    ModalAbilityFields(rolled).Field("TriggerWhenResourceIsRolled",
                                     &TriggerIfResourceIsRolledPostRollAbility::TriggerWhenResourceIsRolled);

    auto barracks = registry.Register<BarracksAbility>("BarracksAbility");
    // No fields of its own. The returned reference can be dropped because the calls act on the
    // binder itself.
    ModalAbilityFields(barracks);

    auto generic = registry.Register<GenericTextAndSelectableDiceContent>("GenericTextAndSelectableDiceContent");
    // "Execute" and "Cancel" here are bound to the content's own methods, separately from the
    // actions of the same name on the modal abilities.
    ContentFields(generic)
        .Field("ItemsSelectorMulti", &GenericTextAndSelectableDiceContent::ItemsSelectorMulti)
        .Field("ButtonExecute", &GenericTextAndSelectableDiceContent::ButtonExecute)
        .Field("ButtonsSection", &GenericTextAndSelectableDiceContent::ButtonsSection)
        .Action("Execute", &GenericTextAndSelectableDiceContent::Execute)
        .Action("Cancel", &GenericTextAndSelectableDiceContent::Cancel)
        .Action("SelectionChanged", &GenericTextAndSelectableDiceContent::SelectionChanged);

    auto someContent = registry.Register<RerollNumberOfResourceDiceWithResultContent>("RerollNumberOfResourceDiceWithResultContent");
    ContentFields(someContent)
        .Field("ItemsSelectorMulti", &RerollNumberOfResourceDiceWithResultContent::ItemsSelectorMulti)
        .Field("ButtonReroll", &RerollNumberOfResourceDiceWithResultContent::ButtonReroll)
        .Field("ButtonsSection", &RerollNumberOfResourceDiceWithResultContent::ButtonsSection)
        .Action("Reroll", &RerollNumberOfResourceDiceWithResultContent::Reroll)
        .Action("DontReroll", &RerollNumberOfResourceDiceWithResultContent::DontReroll)
        .Action("SelectionChanged", &RerollNumberOfResourceDiceWithResultContent::SelectionChanged);

    auto timesContent = registry.Register<RerollResourceNumberOfTimesContent>("RerollResourceNumberOfTimesContent");
    // Binds "ItemsSelector", where the other three contents bind "ItemsSelectorMulti"; content
    // written for one does not carry over to the other.
    ContentFields(timesContent)
        .Field("ItemsSelector", &RerollResourceNumberOfTimesContent::ItemsSelector)
        .Field("ButtonReroll", &RerollResourceNumberOfTimesContent::ButtonReroll)
        .Field("ButtonsSection", &RerollResourceNumberOfTimesContent::ButtonsSection)
        .Action("Reroll", &RerollResourceNumberOfTimesContent::Reroll)
        .Action("DontReroll", &RerollResourceNumberOfTimesContent::DontReroll)
        .Action("SelectionChanged", &RerollResourceNumberOfTimesContent::SelectionChanged);

    auto tree = registry.Register<MythicTreeContent>("MythicTreeContent");
    // TradeMultiplier starts at 1, so a multiplier of 0 is out of range.
    ContentFields(tree)
        .Field("ResourceToTrade", &MythicTreeContent::ResourceToTrade)
        .Loader("TradeMultiplier", Count(&MythicTreeContent::TradeMultiplier, 1))
        .Field("ItemsSelectorMulti", &MythicTreeContent::ItemsSelectorMulti)
        .Field("ButtonTrade", &MythicTreeContent::ButtonTrade)
        .Field("ButtonsSection", &MythicTreeContent::ButtonsSection)
        .Action("Trade", &MythicTreeContent::Trade)
        .Action("DontTrade", &MythicTreeContent::DontTrade)
        .Action("SelectionChanged", &MythicTreeContent::SelectionChanged);

    // The remaining ability families register into the same registry, so callers need only this
    // one function for all of them.
    RegisterCounterAbilitiesTypes(registry);
    RegisterTradingAbilitiesTypes(registry);
    RegisterRewardAbilitiesTypes(registry);
}

}  // namespace rh
