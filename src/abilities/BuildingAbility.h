#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/GameEventListener.h"
#include "platform/log/Log.h"
#include "platform/math/Vec3.h"
#include "treasury/PeonAction.h"
#include "village/BuildingAbilityHook.h"

namespace rh {

class AbilityHost;
class BuildingController;
class EmpireServices;
class GameEvent;
class Resource;
struct ResourceContainer;

/// The base of every building ability: a component next to the building's BuildingController
/// that listens to one game event (Event) and reacts to it (PerformAction, then the configured
/// Response whatever it did, then OnPerformAbilityEvents when it acted). The reward helpers
/// grant through the game's empire services and show the icons flying from the building.
///
/// Abilities that save nothing leave GenerateSaveData empty; a record handed to one of them on
/// resume (another type than it writes) is logged and ignored, the rest of the game resuming.
class BuildingAbility : public GameEventListener, public BuildingAbilityHook {
public:
    /// Raised in list order, with no sender, after every reaction in which the ability acted.
    std::vector<GameEvent*> OnPerformAbilityEvents;

    void OnEventRaised(SceneObject* sender) override;
    /// The building's level + 1.
    std::int32_t GetRewardQuantity() const override;
    std::unique_ptr<BuildingAbilitySaveData> GenerateSaveData() const override { return nullptr; }
    void Restore(const BuildingAbilitySaveData* data) override;

    /// The component type name the ability is registered under (the act log's key).
    virtual const char* AbilityTypeName() const = 0;
    /// Counts one act of this ability in its game's act log.
    void ReportActed();

    /// The building on the same object, found on first use; nullptr without one.
    BuildingController* Building() const;

protected:
    /// The reaction to the listened event; true when the ability acted.
    virtual bool PerformAction(SceneObject* sender) = 0;

    void HudInfo(const std::string& infoText);
    /// GetRewardQuantity() victory points, or vpGained, each with its icon.
    void RewardVPGainWithVFX();
    void RewardVPGainWithVFX(std::int32_t vpGained);
    /// `multiply` times the container's whole quantity, each with its icon.
    void RewardResourceGainWithVFX(const ResourceContainer& bonusContainer, std::int32_t multiply);
    void RewardPeonGainWithVFX(std::int32_t multiply, PeonAction peonAction);
    /// Icons only (the treasury is not touched): `multiply` icons of resource flying from the
    /// building to endingWorldPosition.
    void VfxSpend(const Resource* resource, Vec3 endingWorldPosition, std::int32_t multiply);
    void TriggerOnPerformAbilityEvents();

    EmpireServices& Empire() const;
    AbilityHost* Host() const;
    Vec3 BuildingPosition() const;
    bool IsBuildingWorking() const;
    bool IsBuildingUsedInTurn() const;
    std::int32_t BuildingLevel() const;
    void BuildingUsageIncrease();
    /// Takes back one BuildingUsageIncrease when the use that paid it is undone.
    void BuildingUsageDecrease();

    /// The record as the type this ability writes; nullptr (logged when a record was given)
    /// for another type or none.
    template <class T>
    const T* RecordAs(const BuildingAbilitySaveData* data) const {
        if (!data) return nullptr;
        if (const auto* record = dynamic_cast<const T*>(data)) return record;
        LogWrongRecord();
        return nullptr;
    }
    void LogWrongRecord() const;

private:
    mutable BuildingController* building_ = nullptr;
};

}  // namespace rh
