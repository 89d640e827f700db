#pragma once

#include "commands/CommandKind.h"

namespace rh {

/// Harvests a harvesting box (elementId): its peons for the harvest action, unless the play
/// modifiers harvest its resource for free, for its resource container. Undo puts the
/// treasury snapshot back; the modifiers are not touched.
struct CommandHarvest : CommandKind<CommandHarvest> {
    static constexpr const char* kTypeName = "CommandHarvest";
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
