#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "commands/Command.h"
#include "commands/CommandsManagerSaveData.h"

namespace rh {

class RegisteredElement;
class EmpireServices;
class SceneObject;

/// The empire's command stack and its registry of sheet elements (id → element), made empty
/// with the empire. The stack lives for one round: the round start empties it, so undo reaches
/// back to the round's first command and no further.
///
/// Ids: a new element gets the highest id held plus one (0 in an empty registry), so an id is
/// reused only when it was the highest and its element left. Elements save their ids and the
/// registry is rebuilt from them on resume, which keeps saved commands pointing where they did.
///
/// Main thread only. A command runs to completion, its events included, inside Give and
/// UndoNewest.
class CommandsManager {
public:
    CommandsManager() = default;
    /// Elements keep a link back to the registry that holds them; the registry stays put.
    CommandsManager(const CommandsManager&) = delete;
    CommandsManager& operator=(const CommandsManager&) = delete;
    ~CommandsManager();

    // --- registry ------------------------------------------------------------------------------
    /// Adds the element under GetHighestId() + 1 and returns that id. The element's own id
    /// is the caller's business (EmpireElement::Register stores it).
    std::int32_t Register(RegisteredElement& element);
    /// The largest id held; -1 when the registry is empty.
    std::int32_t GetHighestId() const;
    /// Removes the element's entry, if it has one (looked up by its id, else by search).
    void Unregister(RegisteredElement& element);
    RegisteredElement* GetElement(std::int32_t elementId) const;
    const std::map<std::int32_t, RegisteredElement*>& Elements() const { return elements_; }

    /// The game whose commands this stack holds: every command pushed or restored is bound to
    /// it (Command::BindEmpire). Unset, commands stay as they come.
    void SetEmpire(EmpireServices* empire);

    // --- stack ---------------------------------------------------------------------------------
    /// Appends without validating or executing (resume, and Give below).
    void Command(std::unique_ptr<rh::Command> command);
    /// Validates; a command that fails is dropped (false: not on the stack, nothing ran).
    /// Otherwise pushes and executes it. The caller saves the game.
    bool Give(std::unique_ptr<rh::Command> command);
    /// Removes and returns the newest command; nullptr on an empty stack.
    std::unique_ptr<rh::Command> CommandPopLast();
    /// Pops the newest command and undoes it; false on an empty stack. The caller saves.
    bool UndoNewest();
    void CommandsFlush() { commands_.clear(); }
    bool IsUndoPossible() const { return !commands_.empty(); }
    const std::vector<std::unique_ptr<rh::Command>>& Commands() const { return commands_; }

    /// The round start: every registered element's per-round counter to 0, in ascending id order.
    void UsagePerTurnCountersReset();
    /// A new empty stack and registry.
    void Flush();

    // --- save ----------------------------------------------------------------------------------
    /// Copies of the commands, oldest first.
    CommandsManagerSaveData GenerateSaveData() const;
    /// Flush, then the saved commands as the stack, in saved order (copies). The registry is
    /// rebuilt afterwards by RestoreConnections.
    void Restore(const CommandsManagerSaveData& data);
    /// New game: every element under root (inactive ones included, depth first, a parent
    /// before its children) registers here unless it already has an id.
    void RegisterConnections(SceneObject& root);
    /// The same over several roots in turn (the empire, then the building popups that live
    /// on the popups layer).
    void RegisterConnections(const std::vector<SceneObject*>& roots);
    /// Resume: empties the registry and adds every element under root (inactive ones included,
    /// hierarchy order) under its own restored id, then drops the saved commands that do not
    /// fit the rebuilt sheet. See the .cpp for what happens to faulty ids and commands.
    void RestoreConnections(SceneObject& root);
    /// The same over several roots in turn, as one sheet.
    void RestoreConnections(const std::vector<SceneObject*>& roots);

private:
    void Add(std::int32_t id, RegisteredElement& element);
    /// Empties the registry, releasing every element's link back to it.
    void ElementsClear();

    /// Ascending id order.
    std::map<std::int32_t, RegisteredElement*> elements_;
    EmpireServices* empire_ = nullptr;
    /// The last item is the newest command.
    std::vector<std::unique_ptr<rh::Command>> commands_;
};

}  // namespace rh
