#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "commands/Command.h"

namespace rh {

/// The command stack's record in the game save (EmpireSaveData.CommandsManagerData): the
/// stack oldest first, each command stored with its kind and every field, snapshots included.
/// The registry is not saved here: every element saves its own id.
///
/// Copies clone the commands, so the record copies like the other save records.
struct CommandsManagerSaveData {
    static constexpr const char* kTypeName = "CommandsManagerSaveData";

    std::vector<std::unique_ptr<Command>> Commands;

    CommandsManagerSaveData() = default;
    CommandsManagerSaveData(const CommandsManagerSaveData& other) { CopyFrom(other); }
    CommandsManagerSaveData& operator=(const CommandsManagerSaveData& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    CommandsManagerSaveData(CommandsManagerSaveData&&) noexcept = default;
    CommandsManagerSaveData& operator=(CommandsManagerSaveData&&) noexcept = default;

    template <class V>
    void Fields(V& v) {
        v("Commands", Commands);
    }

private:
    void CopyFrom(const CommandsManagerSaveData& other) {
        std::vector<std::unique_ptr<Command>> copy;
        copy.reserve(other.Commands.size());
        for (const auto& c : other.Commands) copy.push_back(c ? c->Clone() : nullptr);
        Commands = std::move(copy);
    }
};

}  // namespace rh
