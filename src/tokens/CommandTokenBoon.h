#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

/// The boon token (elementId: the claimed token): one unit of the resource a resource die
/// shows. Undo puts the treasury snapshot back and the token's use down.
struct CommandTokenBoon : CommandKind<CommandTokenBoon> {
    static constexpr const char* kTypeName = "CommandTokenBoon";

    std::string resourceName;

    CommandTokenBoon() = default;
    CommandTokenBoon(std::int32_t tokenId, std::string resource) : CommandKind(tokenId), resourceName(std::move(resource)) {}

    bool Validate() const override { return true; }
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceName", resourceName);
    }
};

}  // namespace rh
