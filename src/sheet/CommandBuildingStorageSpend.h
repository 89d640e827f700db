#pragma once

#include "commands/CommandKind.h"

namespace rh {

/// Pays an inner box of a building's storage box (elementId): its peons for the village sheet
/// and its cost without discount, jokers allowed. The storage box scores in its refresh; undo
/// puts the treasury snapshot back, points included.
struct CommandBuildingStorageSpend : CommandKind<CommandBuildingStorageSpend> {
    static constexpr const char* kTypeName = "CommandBuildingStorageSpend";
    using CommandKind::CommandKind;

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
    }
};

}  // namespace rh
