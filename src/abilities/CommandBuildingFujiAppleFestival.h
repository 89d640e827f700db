#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

class Resource;

/// The festival's trade (elementId: the building): resourceQuantity units of the source for as
/// many of the destination (the same resource gives back what it took); the building counts
/// as used for the round. Valid while the building exists and the source is held. Undo puts
/// the treasury snapshot back and the building's use.
struct CommandBuildingFujiAppleFestival : CommandKind<CommandBuildingFujiAppleFestival> {
    static constexpr const char* kTypeName = "CommandBuildingFujiAppleFestival";

    std::string resourceSrcName;
    std::string resourceDstName;
    std::int32_t resourceQuantity = 0;

    CommandBuildingFujiAppleFestival() = default;
    CommandBuildingFujiAppleFestival(std::int32_t buildingId, const Resource* resourceSrc, const Resource* resourceDst,
                                     std::int32_t gainedResourceQuantity);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceSrcName", resourceSrcName);
        v("resourceDstName", resourceDstName);
        v("resourceQuantity", resourceQuantity);
    }
};

}  // namespace rh
