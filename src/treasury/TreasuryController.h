#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "treasury/PeonAction.h"
#include "treasury/ResourceContainer.h"
#include "treasury/TreasurySaveData.h"

namespace rh {

class GameEvent;
class Resource;

/// What the player owns in the current game: resource stock (with the joker rule), peons in a
/// general pool and three action-limited pools, victory points, construction discounts and the
/// blueprints used this round. Resources, peons and discounts last one round; points carry over.
class TreasuryController : public Component {
public:
    // --- set in the empire template ------------------------------------------------------------
    /// One stock container per resource kind; the list order is the treasury's order.
    std::vector<ResourceContainer> Resources;
    const Resource* JokerResource = nullptr;
    GameEvent* OnResourceSpentEvent = nullptr;
    GameEvent* OnResourceDiscountedEvent = nullptr;
    GameEvent* OnTreasurySnapshotEvent = nullptr;
    GameEvent* OnTreasuryRestoreEvent = nullptr;

    /// Plays a sound effect by id; the audio service sets it. Silent when empty.
    std::function<void(int sfxId)> playSfx;
    int WorkerGainSfxId = 0;
    int VictoryPointSfxId = 0;

    // --- state ---------------------------------------------------------------------------------
    /// Resource name → construction discount available.
    CountsByName ConstructionDiscounts;
    /// What the last spending took, and the discount it got (overwritten by each spending).
    ResourceContainer LastSpent;
    ResourceContainer LastDiscounted;

    std::int32_t Peons() const { return peons_; }
    std::int32_t PeonsForGatheringOnly() const { return peonsForGatheringOnly_; }
    std::int32_t PeonsForConstructionOnly() const { return peonsForConstructionOnly_; }
    std::int32_t PeonsForBuildingOnly() const { return peonsForBuildingOnly_; }
    std::int32_t VictoryPoints() const { return victoryPoints_; }
    std::int32_t BlueprintsUsed() const { return blueprintsUsed_; }

    // --- resources -----------------------------------------------------------------------------
    void Gain(const ResourceContainer& resource, bool isSound);
    /// Pays a cost without testing it: discount first, then own stock, the shortfall from the
    /// joker. Raises up to three events, in that order.
    void Sink(const ResourceContainer& resource, DiscountType discountType, bool triggerSpentEvent);
    bool Test(const ResourceContainer& resource, DiscountType discountType, bool isJokerAllowed) const;
    bool Test(const std::vector<ResourceContainer>& resources, DiscountType discountType,
              bool isJokerAllowed) const;
    std::int32_t ResourceQuantity(const Resource* resource) const;
    ResourceContainer* ResourceContainerGet(const Resource* resource);
    const ResourceContainer* ResourceContainerGet(const Resource* resource) const;
    ResourceContainer* ResourceContainerFind(std::string_view name);
    const Resource* ResourceFind(std::string_view name);
    ResourceContainer* JokerResourceContainer();
    const ResourceContainer* JokerResourceContainer() const;

    // --- peons, points, blueprints, discounts --------------------------------------------------
    void PeonGain(std::int32_t peons, bool isSound, PeonAction limitedToAction);
    void PeonSink(std::int32_t peons, PeonAction limitedToAction);
    bool PeonTest(std::int32_t peons, PeonAction limitedToAction) const;
    void VPGain(std::int32_t vp, bool isSound);
    void BlueprintUse() { ++blueprintsUsed_; }
    void AddConstructionDiscount(const ResourceContainer& discount);
    /// At most one unit of discount per resource per action.
    std::int32_t AvailableDiscountForSingleAction(DiscountType discountType, const Resource* resource) const;

    // --- resets, save, snapshots ---------------------------------------------------------------
    /// Round start: peons, stock, discounts and blueprints to zero; points stay.
    void ResetPeonsResourcesDiscountsBlueprints();
    /// New game: everything to zero.
    void ResetAll();
    TreasurySaveData GenerateSaveData() const;
    void Restore(const TreasurySaveData& data);
    TreasurySaveData GenerateSnapshot();
    void RestoreSnapshot(const TreasurySaveData& data);

private:
    /// Whether the stock (discounts taken off, the shortfall from the joker when allowed)
    /// covers every container; placeholders cost nothing.
    bool TestAll(std::span<const ResourceContainer> resources, DiscountType discountType,
                 bool isJokerAllowed) const;
    std::int32_t& PoolOf(PeonAction action);
    std::int32_t PoolOf(PeonAction action) const;
    std::int32_t& DiscountOf(std::string_view name);
    std::int32_t DiscountOf(std::string_view name) const;
    void Raise(GameEvent* event);
    void Play(int sfxId) const;

    std::int32_t peons_ = 0;
    std::int32_t peonsForGatheringOnly_ = 0;
    std::int32_t peonsForConstructionOnly_ = 0;
    std::int32_t peonsForBuildingOnly_ = 0;
    std::int32_t victoryPoints_ = 0;
    std::int32_t blueprintsUsed_ = 0;
};

}  // namespace rh
