#pragma once

#include <memory>

#include "commands/Command.h"

namespace rh {

/// The copy operation every command kind needs, written once:
///     struct CommandHarvest : CommandKind<CommandHarvest> { ... };
template <class Derived>
class CommandKind : public Command {
public:
    using Command::Command;

    std::unique_ptr<Command> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace rh
