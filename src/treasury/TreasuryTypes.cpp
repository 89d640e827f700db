/*
 * Binds the names used in content to the members of the resource asset and the treasury component.
 * The strings are the contract with content, so renaming one means changing the content that uses
 * it.
 */
#include "treasury/TreasuryTypes.h"

#include <vector>

#include "platform/events/GameEvent.h"
#include "platform/content/ComponentRegistry.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

void RegisterTreasuryTypes(ComponentRegistry& registry) {
    registry.RegisterAsset<Resource>("Resource")
        .Field("Tag", &Resource::Tag)
        .Field("IsRealResource", &Resource::IsRealResource)
        .Field("Icon", &Resource::Icon)
        .Field("IconInactive", &Resource::IconInactive)
        .Field("HarvestingSfxId", &Resource::HarvestingSfxId)
        .Field("GainSfxId", &Resource::GainSfxId);
    // Only configuration is bound; the balances, discounts and playSfx are left to running code.
    // The joker must also be listed in Resources, because its stock is looked up there and without
    // it no shortfall is covered.
    registry.Register<TreasuryController>("TreasuryController")
        // The stock is one empty container per resource, in the listed order: content names
        // the resources, the quantities are play state.
        .Property<std::vector<const Resource*>>("Resources",
                                                [](TreasuryController& t, std::vector<const Resource*> list) {
                                                    // Clearing makes a second assignment replace the
                                                    // stock instead of adding duplicate containers, of
                                                    // which lookups would find only the first.
                                                    t.Resources.clear();
                                                    for (const Resource* r : list) t.Resources.push_back({r, 0});
                                                })
        .Field("JokerResource", &TreasuryController::JokerResource)
        .Field("OnResourceSpentEvent", &TreasuryController::OnResourceSpentEvent)
        .Field("OnResourceDiscountedEvent", &TreasuryController::OnResourceDiscountedEvent)
        .Field("OnTreasurySnapshotEvent", &TreasuryController::OnTreasurySnapshotEvent)
        .Field("OnTreasuryRestoreEvent", &TreasuryController::OnTreasuryRestoreEvent)
        .Field("WorkerGainSfxId", &TreasuryController::WorkerGainSfxId)
        .Field("VictoryPointSfxId", &TreasuryController::VictoryPointSfxId);
}

}  // namespace rh
