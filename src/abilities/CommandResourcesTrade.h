#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

class Resource;

/// A building's trade (elementId: the building): resourceSrcQuantity units of the source for
/// resourceDstQuantity units of the destination; the building counts as used for the round.
/// Valid while the building exists and the source is held. Undo puts the treasury snapshot
/// back and the building's use.
struct CommandResourcesTrade : CommandKind<CommandResourcesTrade> {
    static constexpr const char* kTypeName = "CommandResourcesTrade";

    std::string resourceSrcName;
    std::string resourceDstName;
    std::int32_t resourceSrcQuantity = 0;
    std::int32_t resourceDstQuantity = 0;

    CommandResourcesTrade() = default;
    CommandResourcesTrade(std::int32_t buildingId, const Resource* resourceSrc, const Resource* resourceDst,
                          std::int32_t srcQuantity, std::int32_t dstQuantity);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceSrcName", resourceSrcName);
        v("resourceDstName", resourceDstName);
        v("resourceSrcQuantity", resourceSrcQuantity);
        v("resourceDstQuantity", resourceDstQuantity);
    }
};

}  // namespace rh
