#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

class Resource;

/// The welcome party's gain (elementId: the building): resourceQuantity units of the resource
/// a die of the round showed; the building counts as used for the round. Valid while the
/// building exists and the resource is known. Undo puts the treasury snapshot back and the
/// building's use.
struct CommandBuildingWelcomeParty : CommandKind<CommandBuildingWelcomeParty> {
    static constexpr const char* kTypeName = "CommandBuildingWelcomeParty";

    std::string resourceName;
    std::int32_t resourceQuantity = 0;

    CommandBuildingWelcomeParty() = default;
    CommandBuildingWelcomeParty(std::int32_t buildingId, const Resource* resource, std::int32_t gainedResourceQuantity);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceName", resourceName);
        v("resourceQuantity", resourceQuantity);
    }
};

}  // namespace rh
