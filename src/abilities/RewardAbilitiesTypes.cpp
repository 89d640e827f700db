/*
 * Registers ability classes with a ComponentRegistry under text names and binds their members to
 * text keys, so that they can be reached by name. Each class follows the same path: Register opens
 * a binder, Listener adds the keys all of them share, and the chain then adds what is particular
 * to that class. Integer rewards go through Amount, which gives them a common range, while other
 * members are bound plainly and some methods are bound as actions. The names of PeonAction are
 * settled before any ability is registered.
 */
#include "abilities/RewardAbilitiesTypes.h"

#include "abilities/AbilitiesTypes.h"
#include "abilities/AtlantanAcademyAbility.h"
#include "abilities/CherryGreenwoodAbility.h"
#include "abilities/CityOfSacredGroundAbility.h"
#include "abilities/FoodFestivalAbility.h"
#include "abilities/GainResourceAndVPWhenAllResourceDiceSameAbility.h"
#include "abilities/GainResourceWhenAllResourceDiceDifferentAbility.h"
#include "abilities/GainRewardWhenWorkerDieShowsResultAbility.h"
#include "abilities/GainVPForEachBlueprintUsedAbility.h"
#include "abilities/GainVPForEachImperialSpaceAbility.h"
#include "abilities/GainVPWhenAllResourceDiceDifferentAbility.h"
#include "abilities/GainVPWhenAllStorageBoxesUsedAbility.h"
#include "abilities/GainVPWhenFieldFullyHarvestedAbility.h"
#include "abilities/PeonsGainIf2SameDiceAbility.h"
#include "abilities/ResearchersAbility.h"
#include "abilities/SettlersAbility.h"
#include "abilities/ToolshopAbility.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/FieldCodec.h"
#include "platform/events/GameEvent.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"

namespace rh {

namespace {

// Takes the binder by non-const reference, so a temporary cannot be passed; this is why each
// registration is first kept in a local variable. It hands the binder back, which lets the caller
// go on chaining the keys of its own class.
template <class Binder>
Binder& Listener(Binder& binder) {
    // The three members belong to the bases GameEventListener and BuildingAbility, so only a class
    // derived from both fits here.
    return binder.Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Field("OnPerformAbilityEvents", &BuildingAbility::OnPerformAbilityEvents);
}

// T is deduced from the member pointer, so one helper serves each ability class. Only std::int32_t
// members are accepted; a member of another type does not compile and has to be bound another way.
template <class T>
auto Amount(std::int32_t T::*member) {
    return BoundedField(member, 0, content_bounds::kQuantity);
}

}  // namespace

// The text names and keys are separate from the C++ identifiers, though they match today. Renaming
// a member in C++ leaves its key alone, while editing a string changes what data must say to reach
// that member.
void RegisterRewardAbilitiesTypes(ComponentRegistry& registry) {
    // Another ability family may have named the peon actions already.
    if (!registry.EnumNamesOf(typeid(PeonAction)))
        registry.Enum<PeonAction>({{"Harvest", PeonAction::Harvest},
                                   {"VillageSheet", PeonAction::VillageSheet},
                                   {"Construct", PeonAction::Construct},
                                   {"Unspecified", PeonAction::Unspecified}});

    auto cherry = registry.Register<CherryGreenwoodAbility>("CherryGreenwoodAbility");
    Listener(cherry)
        .Loader("Reward", Amount(&CherryGreenwoodAbility::Reward))
        .Field("ResourceToTest", &CherryGreenwoodAbility::ResourceToTest);

    auto same = registry.Register<GainResourceAndVPWhenAllResourceDiceSameAbility>(
        "GainResourceAndVPWhenAllResourceDiceSameAbility");
    // Only VPAward gets the limits of Amount; ResourceAward and IsVPMainAward are bound plainly,
    // so no range is set for them at this point.
    Listener(same)
        .Field("ResourceAward", &GainResourceAndVPWhenAllResourceDiceSameAbility::ResourceAward)
        .Loader("VPAward", Amount(&GainResourceAndVPWhenAllResourceDiceSameAbility::VPAward))
        .Field("IsVPMainAward", &GainResourceAndVPWhenAllResourceDiceSameAbility::IsVPMainAward);

    auto diffResource = registry.Register<GainResourceWhenAllResourceDiceDifferentAbility>(
        "GainResourceWhenAllResourceDiceDifferentAbility");
    // Award is also the key of the victory point variant registered next, but there it is an
    // integer with limits and here it is bound plainly. The two do not clash, because keys belong
    // to the class being registered.
    Listener(diffResource).Field("Award", &GainResourceWhenAllResourceDiceDifferentAbility::Award);

    auto diffVp = registry.Register<GainVPWhenAllResourceDiceDifferentAbility>(
        "GainVPWhenAllResourceDiceDifferentAbility");
    Listener(diffVp).Loader("Award", Amount(&GainVPWhenAllResourceDiceDifferentAbility::Award));

    auto peons = registry.Register<PeonsGainIf2SameDiceAbility>("PeonsGainIf2SameDiceAbility");
    // The key here is PeonsActionLimitedTo, while the worker die ability below uses
    // PeonActionLimitedTo without the s. They are not interchangeable.
    Listener(peons)
        .Loader("PeonsAward", Amount(&PeonsGainIf2SameDiceAbility::PeonsAward))
        .Field("PeonsActionLimitedTo", &PeonsGainIf2SameDiceAbility::PeonsActionLimitedTo);

    auto settlers = registry.Register<SettlersAbility>("SettlersAbility");
    // PeonsAward is only the base amount, as SettlersAbility adds the building level. A value of 0
    // is therefore meaningful: at level 1 it still yields 0 + 1 = 1 peon.
    Listener(settlers).Loader("PeonsAward", Amount(&SettlersAbility::PeonsAward));

    auto worker = registry.Register<GainRewardWhenWorkerDieShowsResultAbility>(
        "GainRewardWhenWorkerDieShowsResultAbility");
    // LoseAmountIfDifferentRoll shares the lower limit of 0, so a loss is entered as a positive
    // size and not as a negative number.
    Listener(worker)
        .Field("RolledDiceNumbers", &GainRewardWhenWorkerDieShowsResultAbility::RolledDiceNumbers)
        .Loader("RewardAmount", Amount(&GainRewardWhenWorkerDieShowsResultAbility::RewardAmount))
        .Loader("LoseAmountIfDifferentRoll",
                Amount(&GainRewardWhenWorkerDieShowsResultAbility::LoseAmountIfDifferentRoll))
        .Field("PeonActionLimitedTo", &GainRewardWhenWorkerDieShowsResultAbility::PeonActionLimitedTo);

    auto academy = registry.Register<AtlantanAcademyAbility>("AtlantanAcademyAbility");
    Listener(academy).Loader("PeonsReward", Amount(&AtlantanAcademyAbility::PeonsReward));

    auto festival = registry.Register<FoodFestivalAbility>("FoodFestivalAbility");
    Listener(festival).Loader("Award", Amount(&FoodFestivalAbility::Award));

    auto toolshop = registry.Register<ToolshopAbility>("ToolshopAbility");
    // No amount to bind: ToolshopAbility declares no data members of its own and takes its gain
    // from GetRewardQuantity, so the shared keys are enough.
    Listener(toolshop);

    auto storage =
        registry.Register<GainVPWhenAllStorageBoxesUsedAbility>("GainVPWhenAllStorageBoxesUsedAbility");
    Listener(storage).Loader("VictoryPoints", Amount(&GainVPWhenAllStorageBoxesUsedAbility::VictoryPoints));

    auto blueprint =
        registry.Register<GainVPForEachBlueprintUsedAbility>("GainVPForEachBlueprintUsedAbility");
    Listener(blueprint)
        .Loader("VPAward", Amount(&GainVPForEachBlueprintUsedAbility::VPAward))
        .Action("OnUpgradeRevoked", &GainVPForEachBlueprintUsedAbility::OnUpgradeRevoked);

    auto imperial = registry.Register<GainVPForEachImperialSpaceAbility>("GainVPForEachImperialSpaceAbility");
    // Besides the shared keys, three methods are bound as actions, each under its own key. A
    // handler added to the class stays unreachable by name until it gets such a line.
    Listener(imperial)
        .Loader("VPAward", Amount(&GainVPForEachImperialSpaceAbility::VPAward))
        .Action("OnBuildingBuiltOrUpgraded", &GainVPForEachImperialSpaceAbility::OnBuildingBuiltOrUpgraded)
        .Action("Undo", &GainVPForEachImperialSpaceAbility::Undo)
        .Action("OnUpgradeRevoked", &GainVPForEachImperialSpaceAbility::OnUpgradeRevoked);

    auto field =
        registry.Register<GainVPWhenFieldFullyHarvestedAbility>("GainVPWhenFieldFullyHarvestedAbility");
    Listener(field)
        .Loader("RewardAmount", Amount(&GainVPWhenFieldFullyHarvestedAbility::RewardAmount))
        .Action("OnBuildingBuiltOrUpgraded",
                &GainVPWhenFieldFullyHarvestedAbility::OnBuildingBuiltOrUpgraded)
        .Action("OnUpgradeRevoked", &GainVPWhenFieldFullyHarvestedAbility::OnUpgradeRevoked)
        .Action("Undo", &GainVPWhenFieldFullyHarvestedAbility::Undo);

    auto city = registry.Register<CityOfSacredGroundAbility>("CityOfSacredGroundAbility");
    Listener(city)
        .Loader("VPReward", Amount(&CityOfSacredGroundAbility::VPReward))
        .Field("OutroDelay", &CityOfSacredGroundAbility::OutroDelay);

    auto researchers = registry.Register<ResearchersAbility>("ResearchersAbility");
    Listener(researchers).Field("OutroDelay", &ResearchersAbility::OutroDelay);
}

}  // namespace rh
