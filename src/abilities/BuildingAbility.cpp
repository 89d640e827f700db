/*
 * Runs a building's reaction to its event and pays its rewards. The handler asks the subclass
 * whether it acted, raises the Response, and goes on to the act log and the follow-up events only
 * after an act. The reward helpers grant through the empire services and take icons and their
 * timing from the AbilityHost; without a host the grants still happen and only the icons are
 * missing. Questions about the building go through a controller found on demand, with neutral
 * answers when there is none.
 */
#include "abilities/BuildingAbility.h"

#include "abilities/AbilityActLog.h"
#include "abilities/AbilityHost.h"
#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "shell/AchievementEvents.h"
#include "treasury/Resource.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingController.h"

namespace rh {

AbilityHost* AbilityHost::Of(Engine& engine) { return engine.Services().Find<AbilityHost>(); }

// Only a successful lookup is cached: while the pointer is null, each call searches again. A found
// pointer is kept from then on, so the controller has to live as long as this ability uses it.
BuildingController* BuildingAbility::Building() const {
    if (!building_) building_ = Object().GetComponent<BuildingController>();
    return building_;
}

void BuildingAbility::OnEventRaised(SceneObject* sender) {
    // Held in a local because the Response runs before the reporting; whatever it changes, the log
    // entry depends on the action's own result.
    const bool acted = PerformAction(sender);
    Response.Invoke(sender);
    if (acted) {
        ReportActed();
        TriggerOnPerformAbilityEvents();
    }
}

std::int32_t BuildingAbility::GetRewardQuantity() const { return BuildingLevel() + 1; }

void BuildingAbility::Restore(const BuildingAbilitySaveData* data) {
    // This base writes no record, so a given one must be of another type; null is the normal case
    // and stays silent.
    if (data) LogWrongRecord();
}

void BuildingAbility::LogWrongRecord() const {
    Log::Warning(std::string("the saved record of the ") + AbilityTypeName() + " of " + Object().Name() +
                 " is of another type; it is ignored");
}

void BuildingAbility::ReportActed() { AbilityActLog::Of(GetEngine()).Acted(AbilityTypeName()); }

void BuildingAbility::TriggerOnPerformAbilityEvents() {
    for (GameEvent* event : OnPerformAbilityEvents)
        if (event) event->Trigger(nullptr);
}

EmpireServices& BuildingAbility::Empire() const { return EmpireOf(*this); }

AbilityHost* BuildingAbility::Host() const { return AbilityHost::Of(GetEngine()); }

Vec3 BuildingAbility::BuildingPosition() const { return Object().WorldPosition(); }

bool BuildingAbility::IsBuildingWorking() const { return Building() && Building()->IsWorking(); }

bool BuildingAbility::IsBuildingUsedInTurn() const { return Building() && Building()->IsUsedInTurn(); }

// Without a controller the level is 0, which makes the default GetRewardQuantity 1.
std::int32_t BuildingAbility::BuildingLevel() const { return Building() ? Building()->Level() : 0; }

void BuildingAbility::BuildingUsageIncrease() {
    if (BuildingController* building = Building()) building->UsageIncrease();
}

void BuildingAbility::BuildingUsageDecrease() {
    // The check keeps the counter from dropping below zero when there is no use left to take back.
    if (BuildingController* building = Building(); building && building->UsageCounter() > 0) building->UsageDecrease();
}

void BuildingAbility::HudInfo(const std::string& infoText) {
    if (AbilityHost* host = Host()) host->VfxBuildingAbilityTxt(BuildingPosition(), infoText);
}

void BuildingAbility::RewardVPGainWithVFX() { RewardVPGainWithVFX(GetRewardQuantity()); }

void BuildingAbility::RewardVPGainWithVFX(std::int32_t vpGained) {
    // Only the icons need a positive amount and a host; the gain below is passed on regardless.
    if (vpGained > 0)
        if (AbilityHost* host = Host()) host->VfxVpCollectMultiple(BuildingPosition(), vpGained, 0.0f);
    Empire().VPGain(vpGained, false);
}

void BuildingAbility::RewardResourceGainWithVFX(const ResourceContainer& bonusContainer, std::int32_t multiply) {
    AbilityHost* host = Host();
    float delay = host ? host->VfxDelayCollectFromBuilding() : 0.0f;
    // Each pass grants the full container and starts its icon one step later: quantity 2 with
    // multiply 3 makes three gains of 2, 6 units in all. Zero or less grants nothing.
    for (std::int32_t k = 0; k < multiply; ++k) {
        Empire().ResourceGain(bonusContainer, false);
        if (host) {
            host->VfxHarvest(bonusContainer.resource, BuildingPosition(), delay);
            delay += host->VfxDelayCollectDelta();
        }
        // Reported once per pass with that pass's quantity, so the reported amounts add up to the
        // whole gain.
        if (bonusContainer.resource)
            if (auto* achievements = Service<AchievementEvents>())
                achievements->OnBuildingAbilityResourceGain(bonusContainer.resource->Name(), bonusContainer.Quantity);
    }
}

void BuildingAbility::RewardPeonGainWithVFX(std::int32_t multiply, PeonAction peonAction) {
    AbilityHost* host = Host();
    float delay = host ? host->VfxDelayCollectFromBuilding() : 0.0f;
    for (std::int32_t k = 0; k < multiply; ++k) {
        // Peons are gained one at a time so that each has its own icon, staggered by the delay.
        Empire().PeonsGain(1, false, peonAction);
        if (host) {
            host->VfxPeonCollect(BuildingPosition(), delay);
            delay += host->VfxDelayCollectDelta();
        }
    }
}

void BuildingAbility::VfxSpend(const Resource* resource, Vec3 endingWorldPosition, std::int32_t multiply) {
    AbilityHost* host = Host();
    if (!host) return;
    float delay = host->VfxDelayCollectFromBuilding();
    for (std::int32_t k = 0; k < multiply; ++k) {
        host->VfxSpend(resource, endingWorldPosition, BuildingPosition(), delay);
        delay += host->VfxDelayCollectDelta();
    }
}

}  // namespace rh
