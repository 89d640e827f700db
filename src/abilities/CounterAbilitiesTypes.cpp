/*
 * Registers the counting abilities under string names and binds their fields and event handlers.
 * Small helpers layer the bindings: Listener adds what all of them share, and Gathering, Counting
 * and Spending each add the members of one base class. RegisterCounterAbilitiesTypes then
 * registers each type, passes its binder through the matching helper and chains the type's own
 * fields. A new ability has to go through the helper of its own base class, since the member
 * pointers bound there belong to that class.
 */
#include "abilities/CounterAbilitiesTypes.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilitiesTypes.h"
#include "abilities/ColossusAbility.h"
#include "abilities/ConstructionDiscountAbility.h"
#include "abilities/GainPeonsWhenDifferentResourcesHarvestedAbility.h"
#include "abilities/GainVPWhenDifferentResourcesHarvestedAbility.h"
#include "abilities/GainVPWhenNumberOfConstructionBoxesAreCrossedAbility.h"
#include "abilities/GiftsForThePharaohAbility.h"
#include "abilities/HarvestAtLeastNumberOfTimesToGainResourceAbility.h"
#include "abilities/RiceCollectorAbility.h"
#include "abilities/SculptorsWorkshopAbility.h"
#include "abilities/SpendDifferentResourcesToGainVPAbility.h"
#include "abilities/SpendResourcesToGainVPLimitedTimesAbility.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/FieldCodec.h"
#include "platform/events/GameEvent.h"
#include "treasury/Resource.h"

namespace rh {

namespace {

// Works on the binder passed in and returns a reference to it, so callers can go on chaining. The
// bound members are named through base classes, which lets one template serve abilities of
// different types.
template <class Binder>
Binder& Listener(Binder& binder) {
    return binder.Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Field("OnPerformAbilityEvents", &BuildingAbility::OnPerformAbilityEvents);
}

template <class T>
auto Count(std::int32_t T::*member, std::int32_t min) {
    // The upper limit is the same for all counts here; callers choose only the lower one, 0 for
    // amounts that may be nothing and 1 for thresholds and limits that need at least one.
    return BoundedField(member, min, content_bounds::kQuantity);
}

template <class Binder>
Binder& Gathering(Binder& binder) {
    // Undo can be bound here because GatheringBoxesAbility offers one for the whole family.
    return Listener(binder).Action("Undo", &GatheringBoxesAbility::Undo).Action("NewTurn", &GatheringBoxesAbility::NewTurn);
}

template <class Binder>
Binder& Counting(Binder& binder) {
    // Undo is left out: the abilities that take harvests back bind theirs after this call.
    return Listener(binder).Action("NewTurn", &SimpleCounterAbility::NewTurn);
}

template <class Binder>
Binder& Spending(Binder& binder) {
    // Instead of an Undo action this family binds a snapshot and a restore handler, which work as
    // a pair, so keep both.
    return Listener(binder)
        .Field("ResourcesCounters", &ResourceContainersAbility::ResourcesCounters)
        .Loader("AbilityActivatedCounter", Count(&ResourceContainersAbility::AbilityActivatedCounter, 0))
        .Action("NewTurn", &ResourceContainersAbility::NewTurn)
        .Action("OnTreasurySnapshot", &ResourceContainersAbility::OnTreasurySnapshot)
        .Action("OnTreasuryRestore", &ResourceContainersAbility::OnTreasuryRestore);
}

}  // namespace

void RegisterCounterAbilitiesTypes(ComponentRegistry& registry) {
    // The binder needs a name because the helpers take a non-const reference, which a temporary
    // cannot bind to.
    auto rice = registry.Register<RiceCollectorAbility>("RiceCollectorAbility");
    Gathering(rice)
        .Loader("AwardVP", Count(&RiceCollectorAbility::AwardVP, 0))
        .Field("PairOfResource", &RiceCollectorAbility::PairOfResource);

    auto peons = registry.Register<GainPeonsWhenDifferentResourcesHarvestedAbility>(
        "GainPeonsWhenDifferentResourcesHarvestedAbility");
    Gathering(peons).Loader("RewardAmount", Count(&GainPeonsWhenDifferentResourcesHarvestedAbility::RewardAmount, 0));

    auto different =
        registry.Register<GainVPWhenDifferentResourcesHarvestedAbility>("GainVPWhenDifferentResourcesHarvestedAbility");
    Gathering(different).Loader("AwardVP", Count(&GainVPWhenDifferentResourcesHarvestedAbility::AwardVP, 0));

    auto colossus = registry.Register<ColossusAbility>("ColossusAbility");
    // With a RequiredQuantity of 0, the test counter_ >= RequiredQuantity would pass on the first
    // matching harvest of any size, hence the lower bound of 1.
    Counting(colossus)
        .Action("Undo", &ColossusAbility::Undo)
        .Field("TestedResource", &ColossusAbility::TestedResource)
        .Loader("RequiredQuantity", Count(&ColossusAbility::RequiredQuantity, 1));

    auto sculptors = registry.Register<SculptorsWorkshopAbility>("SculptorsWorkshopAbility");
    Counting(sculptors)
        .Action("Undo", &SculptorsWorkshopAbility::Undo)
        .Field("TestedResource", &SculptorsWorkshopAbility::TestedResource)
        .Loader("RequiredQuantity", Count(&SculptorsWorkshopAbility::RequiredQuantity, 1));

    auto gifts = registry.Register<GiftsForThePharaohAbility>("GiftsForThePharaohAbility");
    Counting(gifts).Action("Undo", &GiftsForThePharaohAbility::Undo).Loader("VPGain", Count(&GiftsForThePharaohAbility::VPGain, 0));

    auto atLeast = registry.Register<HarvestAtLeastNumberOfTimesToGainResourceAbility>(
        "HarvestAtLeastNumberOfTimesToGainResourceAbility");
    // Undo and atLeast are named through the ToGainReward class, whereas BonusContainer is named
    // through the registered type itself.
    Counting(atLeast)
        .Action("Undo", &HarvestAtLeastNumberOfTimesToGainRewardAbility::Undo)
        .Loader("atLeast", Count(&HarvestAtLeastNumberOfTimesToGainRewardAbility::atLeast, 1))
        .Field("BonusContainer", &HarvestAtLeastNumberOfTimesToGainResourceAbility::BonusContainer);

    auto crossed = registry.Register<GainVPWhenNumberOfConstructionBoxesAreCrossedAbility>(
        "GainVPWhenNumberOfConstructionBoxesAreCrossedAbility");
    // The one type using Counting here that binds no Undo action.
    Counting(crossed)
        .Loader("AwardVP", Count(&GainVPWhenNumberOfConstructionBoxesAreCrossedAbility::AwardVP, 0))
        .Loader("ConstructionBoxesNumber",
                Count(&GainVPWhenNumberOfConstructionBoxesAreCrossedAbility::ConstructionBoxesNumber, 1));

    auto spend = registry.Register<SpendResourcesToGainVPAbility>("SpendResourcesToGainVPAbility");
    Spending(spend)
        .Loader("RewardVP", Count(&SpendResourcesToGainVPAbility::RewardVP, 0))
        .Field("ResourcesToSpend", &SpendResourcesToGainVPAbility::ResourcesToSpend);

    auto limited = registry.Register<SpendResourcesToGainVPLimitedTimesAbility>("SpendResourcesToGainVPLimitedTimesAbility");
    // RewardVP and ResourcesToSpend are reached through SpendResourcesToGainVPAbility and bound
    // again here, as each registration lists its own fields.
    Spending(limited)
        .Loader("RewardVP", Count(&SpendResourcesToGainVPAbility::RewardVP, 0))
        .Field("ResourcesToSpend", &SpendResourcesToGainVPAbility::ResourcesToSpend)
        .Loader("InitialActivationLimit", Count(&SpendResourcesToGainVPLimitedTimesAbility::InitialActivationLimit, 1));

    auto differentSpent =
        registry.Register<SpendDifferentResourcesToGainVPAbility>("SpendDifferentResourcesToGainVPAbility");
    Spending(differentSpent)
        .Loader("RewardVP", Count(&SpendDifferentResourcesToGainVPAbility::RewardVP, 0))
        .Loader("NumberOfDifferentResources", Count(&SpendDifferentResourcesToGainVPAbility::NumberOfDifferentResources, 1));

    auto discount = registry.Register<ConstructionDiscountAbility>("ConstructionDiscountAbility");
    // This ability belongs to none of the three counting families, so it starts from Listener and
    // binds its own NewTurn.
    Listener(discount)
        .Field("DiscountContainer", &ConstructionDiscountAbility::DiscountContainer)
        .Field("OnDiscountAddedEvent", &ConstructionDiscountAbility::OnDiscountAddedEvent)
        .Action("NewTurn", &ConstructionDiscountAbility::NewTurn)
        .Action("BoxUsed", &ConstructionDiscountAbility::BoxUsed);
}

}  // namespace rh
