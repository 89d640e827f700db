/*
 * Keeps the player's stock, peons, points and discounts as plain counters, and changes them
 * without checking whether a payment is affordable. Callers are expected to ask Test or PeonTest
 * before Sink or PeonSink, since the sinks can push the joker or the general peons below zero.
 * Tests and payments share the same discount lookup, so both see the same one-unit limit. The
 * state can be copied out to a record keyed by resource name and written back; the snapshot pair
 * does the same with an event around it.
 */
#include "treasury/TreasuryController.h"

#include <algorithm>

#include "platform/events/GameEvent.h"
#include "treasury/Resource.h"

namespace rh {

namespace {
const std::string kNoName;
const std::string& NameOf(const Resource* r) { return r ? r->Name() : kNoName; }
}  // namespace

void TreasuryController::Raise(GameEvent* event) {
    if (event) event->Trigger(nullptr);
}

void TreasuryController::Play(int sfxId) const {
    if (playSfx) playSfx(sfxId);
}

// Finds the entry by linear search and adds a zero one if the name is new, so callers can add to
// or assign the result directly. Use the reference at once: a later call that adds an entry may
// reallocate the vector and leave it dangling.
std::int32_t& TreasuryController::DiscountOf(std::string_view name) {
    for (auto& [key, value] : ConstructionDiscounts)
        if (key == name) return value;
    ConstructionDiscounts.emplace_back(std::string(name), 0);
    return ConstructionDiscounts.back().second;
}

// Reads without adding an entry, so testing a cost never changes what GenerateSaveData writes.
std::int32_t TreasuryController::DiscountOf(std::string_view name) const {
    for (const auto& [key, value] : ConstructionDiscounts)
        if (key == name) return value;
    return 0;
}

void TreasuryController::Gain(const ResourceContainer& resource, bool isSound) {
    if (isSound && resource.resource) Play(resource.resource->GainSfxId);
    if (ResourceContainer* stock = ResourceContainerGet(resource.resource)) stock->Gain(resource.Quantity);
}

// Example: a construction cost of 3 with 2 discounts stored, 1 in stock and 5 jokers uses 1
// discount, takes 1 from stock and 1 from the joker. That leaves 1 discount, 0 stock and 4 jokers.
void TreasuryController::Sink(const ResourceContainer& resource, DiscountType discountType,
                              bool triggerSpentEvent) {
    ResourceContainer* joker = JokerResourceContainer();
    // Remembered because the stock's Sink returns only its own share; the joker's share is worked
    // out from the drop in this number.
    const std::int32_t jokerBefore = joker ? joker->Quantity : 0;

    std::int32_t discount = 0;
    if (discountType == DiscountType::Construction) {
        // Capped by the cost, so a cost of 0 uses up no discount.
        discount = std::min(resource.Quantity,
                            AvailableDiscountForSingleAction(DiscountType::Construction, resource.resource));
        DiscountOf(NameOf(resource.resource)) -= discount;
    }
    // Cleared first, so an undiscounted payment doesn't leave the previous payment's amount
    // behind.
    LastDiscounted = {resource.resource, 0};
    if (discount > 0) {
        LastDiscounted = {resource.resource, discount};
        if (triggerSpentEvent) Raise(OnResourceDiscountedEvent);
    }

    std::int32_t taken = 0;
    if (ResourceContainer* stock = ResourceContainerGet(resource.resource))
        taken = stock->Sink(resource.Quantity - discount, joker);
    LastSpent = {resource.resource, 0};
    if (taken > 0) {
        LastSpent = {resource.resource, taken};
        if (triggerSpentEvent) Raise(OnResourceSpentEvent);
    }

    // The joker part replaces the stock part in LastSpent, so a listener has to read it during
    // each event. When the cost is in jokers, the block above has already reported it, and the
    // resource check avoids a second report.
    if (joker && joker->Quantity < jokerBefore && resource.resource != JokerResource) {
        LastSpent = {JokerResource, jokerBefore - joker->Quantity};
        if (triggerSpentEvent) Raise(OnResourceSpentEvent);
    }
}

bool TreasuryController::Test(const ResourceContainer& resource, DiscountType discountType,
                              bool isJokerAllowed) const {
    // A one-element view: the sheet tests single costs after every change, so no list is made.
    return TestAll(std::span<const ResourceContainer>(&resource, 1), discountType, isJokerAllowed);
}

bool TreasuryController::Test(const std::vector<ResourceContainer>& resources, DiscountType discountType,
                              bool isJokerAllowed) const {
    return TestAll(std::span<const ResourceContainer>(resources), discountType, isJokerAllowed);
}

// The joker stock is one budget shared by the whole list. With 2 jokers, shortfalls of 1 and 1
// pass, but 1 and 2 fail at the second cost. With jokers not allowed the budget is 0, so the first
// shortfall fails.
bool TreasuryController::TestAll(std::span<const ResourceContainer> resources, DiscountType discountType,
                                 bool isJokerAllowed) const {
    const ResourceContainer* joker = JokerResourceContainer();
    std::int32_t jokerLeft = isJokerAllowed && joker ? joker->Quantity : 0;
    for (const ResourceContainer& c : resources) {
        if (!c.IsReal()) continue;
        const std::int32_t needed =
            std::max(0, c.Quantity - AvailableDiscountForSingleAction(discountType, c.resource));
        const std::int32_t have = ResourceQuantity(c.resource);
        if (needed > have) {
            jokerLeft -= needed - have;
            if (jokerLeft < 0) return false;
        }
    }
    return true;
}

std::int32_t TreasuryController::ResourceQuantity(const Resource* resource) const {
    const ResourceContainer* c = ResourceContainerGet(resource);
    return c ? c->Quantity : 0;
}

// Matches by asset pointer, while ResourceContainerFind matches by name, as needed for saved data.
ResourceContainer* TreasuryController::ResourceContainerGet(const Resource* resource) {
    for (auto& c : Resources)
        if (c.resource == resource) return &c;
    return nullptr;
}

const ResourceContainer* TreasuryController::ResourceContainerGet(const Resource* resource) const {
    for (const auto& c : Resources)
        if (c.resource == resource) return &c;
    return nullptr;
}

ResourceContainer* TreasuryController::ResourceContainerFind(std::string_view name) {
    for (auto& c : Resources)
        if (c.resource && c.resource->Name() == name) return &c;
    return nullptr;
}

const Resource* TreasuryController::ResourceFind(std::string_view name) {
    const ResourceContainer* c = ResourceContainerFind(name);
    return c ? c->resource : nullptr;
}

// The null check keeps an unset joker from matching a container that has no resource.
ResourceContainer* TreasuryController::JokerResourceContainer() {
    return JokerResource ? ResourceContainerGet(JokerResource) : nullptr;
}

const ResourceContainer* TreasuryController::JokerResourceContainer() const {
    return JokerResource ? ResourceContainerGet(JokerResource) : nullptr;
}

std::int32_t& TreasuryController::PoolOf(PeonAction action) {
    switch (action) {
        case PeonAction::Harvest: return peonsForGatheringOnly_;
        case PeonAction::Construct: return peonsForConstructionOnly_;
        case PeonAction::VillageSheet: return peonsForBuildingOnly_;
        case PeonAction::Unspecified: break;
    }
    return peons_;
}

// The cast is sound because the other overload only selects a counter and writes nothing.
std::int32_t TreasuryController::PoolOf(PeonAction action) const {
    return const_cast<TreasuryController*>(this)->PoolOf(action);
}

void TreasuryController::PeonGain(std::int32_t peons, bool isSound, PeonAction limitedToAction) {
    if (isSound) Play(WorkerGainSfxId);
    PoolOf(limitedToAction) += peons;
}

// Drains the limited pool before the general one, keeping the more flexible peons. With 2 in the
// pool and 3 general, spending 4 leaves 0 and 1.
void TreasuryController::PeonSink(std::int32_t peons, PeonAction limitedToAction) {
    if (limitedToAction == PeonAction::Unspecified) {
        peons_ -= peons;
        return;
    }
    std::int32_t& pool = PoolOf(limitedToAction);
    const std::int32_t fromPool = std::max(0, std::min(pool, peons));
    pool -= fromPool;
    peons_ -= peons - fromPool;
}

bool TreasuryController::PeonTest(std::int32_t peons, PeonAction limitedToAction) const {
    // Unspecified maps to the general pool itself, so it counts as 0 here to avoid adding the same
    // peons twice.
    const std::int32_t pool = limitedToAction == PeonAction::Unspecified ? 0 : PoolOf(limitedToAction);
    return peons_ + pool >= peons;
}

void TreasuryController::VPGain(std::int32_t vp, bool isSound) {
    if (isSound) Play(VictoryPointSfxId);
    victoryPoints_ += vp;
}

void TreasuryController::AddConstructionDiscount(const ResourceContainer& discount) {
    DiscountOf(NameOf(discount.resource)) += discount.Quantity;
}

std::int32_t TreasuryController::AvailableDiscountForSingleAction(DiscountType discountType,
                                                                  const Resource* resource) const {
    if (discountType != DiscountType::Construction) return 0;
    // With 3 discounts stored, one payment still gets 1 off; the other 2 stay for later payments.
    return std::min(DiscountOf(NameOf(resource)), 1);
}

void TreasuryController::ResetPeonsResourcesDiscountsBlueprints() {
    peons_ = peonsForGatheringOnly_ = peonsForConstructionOnly_ = peonsForBuildingOnly_ = 0;
    blueprintsUsed_ = 0;
    for (auto& c : Resources) {
        c.Quantity = 0;
        DiscountOf(NameOf(c.resource)) = 0;
    }
}

void TreasuryController::ResetAll() {
    victoryPoints_ = 0;
    blueprintsUsed_ = 0;
    ResetPeonsResourcesDiscountsBlueprints();
}

TreasurySaveData TreasuryController::GenerateSaveData() const {
    TreasurySaveData data;
    data.Peons = peons_;
    data.PeonsForGatheringOnly = peonsForGatheringOnly_;
    data.PeonsForBuildingOnly = peonsForBuildingOnly_;
    data.PeonsForConstructionOnly = peonsForConstructionOnly_;
    data.VictoryPoints = victoryPoints_;
    data.BlueprintsUsed = blueprintsUsed_;
    for (const auto& c : Resources) data.Resources.emplace_back(NameOf(c.resource), c.Quantity);
    data.ConstructionDiscounts = ConstructionDiscounts;
    return data;
}

// Resets first, so stock missing from the record ends at zero instead of keeping its old amount.
// Raises no events; RestoreSnapshot adds that.
void TreasuryController::Restore(const TreasurySaveData& data) {
    ResetAll();
    peons_ = data.Peons;
    peonsForBuildingOnly_ = data.PeonsForBuildingOnly;
    peonsForConstructionOnly_ = data.PeonsForConstructionOnly;
    peonsForGatheringOnly_ = data.PeonsForGatheringOnly;
    victoryPoints_ = data.VictoryPoints;
    blueprintsUsed_ = data.BlueprintsUsed;
    // A name without a stock container (a save from other content) is skipped.
    for (const auto& [name, quantity] : data.Resources)
        if (ResourceContainer* c = ResourceContainerFind(name)) c->Quantity = quantity;
    for (const auto& [name, value] : data.ConstructionDiscounts) DiscountOf(name) = value;
}

TreasurySaveData TreasuryController::GenerateSnapshot() {
    // Raised before the record is built, whereas the restore event comes after the state is back
    // in place.
    Raise(OnTreasurySnapshotEvent);
    return GenerateSaveData();
}

void TreasuryController::RestoreSnapshot(const TreasurySaveData& data) {
    Restore(data);
    Raise(OnTreasuryRestoreEvent);
}

}  // namespace rh
