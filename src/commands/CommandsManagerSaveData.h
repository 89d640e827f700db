#pragma once

namespace rh {

/// The command stack's record in the game save (EmpireSaveData.CommandsManagerData). Empty for now:\n/// the command work adds `Commands`, the stack oldest first, each command stored with its kind.
struct CommandsManagerSaveData {
    static constexpr const char* kTypeName = "CommandsManagerSaveData";

    template <class V>
    void Fields(V&) {}
};

}  // namespace rh
