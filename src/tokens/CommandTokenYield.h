#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

/// The yield token (elementId: the claimed token): harvesting the resource costs no peons for
/// the rest of the round. Snapshots the play modifiers, not the treasury; undo puts them back
/// and the token's use down.
struct CommandTokenYield : CommandKind<CommandTokenYield> {
    static constexpr const char* kTypeName = "CommandTokenYield";

    std::string resourceName;

    CommandTokenYield() = default;
    CommandTokenYield(std::int32_t tokenId, std::string resource) : CommandKind(tokenId), resourceName(std::move(resource)) {}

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
