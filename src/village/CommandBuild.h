#pragma once

#include "commands/CommandKind.h"

namespace rh {

/// Pays a building box (elementId): its peons for the village sheet and its resource without
/// discount, jokers allowed. The building notices in its own refresh that it is built (or, on
/// undo, no longer is).
struct CommandBuild : CommandKind<CommandBuild> {
    static constexpr const char* kTypeName = "CommandBuild";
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
