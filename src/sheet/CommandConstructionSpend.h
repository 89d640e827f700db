#pragma once

#include "commands/CommandKind.h"

namespace rh {

class InnerBox;

/// Pays an inner box of a construction box (elementId): its peons for Construct and its cost
/// with the construction discount, jokers allowed. Crossing the construction box off follows
/// in the box's refresh; undo puts the treasury snapshot back, points included.
struct CommandConstructionSpend : CommandKind<CommandConstructionSpend> {
    static constexpr const char* kTypeName = "CommandConstructionSpend";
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
