#pragma once

#include <string>

#include "abilities/AbilityFixture.h"
#include "platform/events/GameEvent.h"
#include "sheet/ResourceDisplay.h"

namespace rh::testing_abilities {

/// The shipped game of one of the two counting village sets (Harvest Vale: the harvest
/// counters; Mason's Hill: the box and spending counters and the discount), in its first
/// empire-expanding stage with an empty stock. Events are raised as the sheet raises them,
/// so each ability is reached through the reactions its template wires.
class CounterAbilityFixture : public AbilityFixture {
protected:
    static constexpr std::int32_t kHarvestVale = 4;
    static constexpr std::int32_t kMasonsHill = 5;

    void Raise(const char* eventName, SceneObject* sender) {
        auto* event = dynamic_cast<GameEvent*>(content.Assets().Find(eventName));
        ASSERT_NE(event, nullptr) << eventName;
        event->Trigger(sender);
    }
    /// The round's start as the counting abilities hear it.
    void NewRound() { Raise("OnPostRollStartedEvent", nullptr); }

    /// A harvesting box of the sheet made to hold `quantity` units of `resource`: the sender
    /// of a harvest of that much, and of its undo.
    SceneObject* HarvestOf(const char* resource, std::int32_t quantity) {
        HarvestingBox& box = Harvesting("FieldWood", 0);
        box.ResourcesDisplay->Container = {R(resource), quantity};
        return &box.Object();
    }
    /// A harvest seen by the abilities, and its undo (the box's revoke event).
    void Harvested(const char* resource, std::int32_t quantity) { Raise("OnHarvestEvent", HarvestOf(resource, quantity)); }
    void HarvestUndone(const char* resource, std::int32_t quantity) {
        Raise("OnHarvestRevokeEvent", HarvestOf(resource, quantity));
    }
    std::int32_t VP() { return Treasury().VictoryPoints(); }
};

}  // namespace rh::testing_abilities
