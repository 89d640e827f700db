#pragma once

#include <string>
#include <vector>

#include "commands/CommandKind.h"

namespace rh {

/// The export token (elementId: the claimed token): one unit of each listed resource given up
/// (no discount, no joker) for one victory point each. Undo puts the treasury snapshot back
/// and the token's use down.
struct CommandTokenExport : CommandKind<CommandTokenExport> {
    static constexpr const char* kTypeName = "CommandTokenExport";
    static constexpr int vPForResource = 1;

    /// One name per exported unit.
    std::vector<std::string> resourceNames;

    CommandTokenExport() = default;
    CommandTokenExport(std::int32_t tokenId, std::vector<std::string> resources)
        : CommandKind(tokenId), resourceNames(std::move(resources)) {}

    /// False with no resources; otherwise one unit of each listed resource must be held in
    /// its own stock (jokers do not cover).
    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceNames", resourceNames);
    }
};

}  // namespace rh
