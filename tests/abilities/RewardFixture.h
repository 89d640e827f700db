#pragma once

#include <string>

#include "abilities/AbilityActLog.h"
#include "abilities/AbilityFixture.h"
#include "abilities/BuildingAbility.h"

namespace rh::testing_abilities {

/// The ability fixture with reward abilities put on the second set's buildings by the test
/// itself, so each case sets the parameters it is about. Reactions are driven directly with
/// the sender the wired event would pass.
class RewardFixture : public AbilityFixture {
protected:
    template <class A>
    A& Attach(BuildingController& b) {
        return b.Object().AddComponent<A>();
    }
    /// Raises the ability's reaction with that sender; true when it reported that it acted.
    bool React(BuildingAbility& a, SceneObject* sender = nullptr) {
        const std::int64_t before = Acts(a);
        a.OnEventRaised(sender);
        return Acts(a) > before;
    }
    std::int64_t Acts(const BuildingAbility& a) {
        const auto& counts = AbilityActLog::Of(engine).Counts();
        const auto at = counts.find(a.AbilityTypeName());
        return at == counts.end() ? 0 : at->second;
    }
    std::int32_t VP() { return Treasury().VictoryPoints(); }
    std::int32_t Peons() { return Treasury().Peons(); }
    /// A building of the set that is not built.
    BuildingController& Unbuilt() { return Building("Building_Orchard"); }
};

}  // namespace rh::testing_abilities
