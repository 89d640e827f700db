#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "commands/GamePlayModifiersSaveData.h"
#include "treasury/TreasurySaveData.h"

namespace rh {

class EmpireElement;
class RegisteredElement;
class EmpireServices;

/// A player action on the sheet: a small record that names its target element by registry
/// id, tests whether it can be done, does it and undoes it. Saved with the game, polymorphically
/// with its kind (every concrete kind is registered in RecordTypes under its kTypeName).
///
/// Undo is snapshot based: Execute first stores the whole treasury (or, for the one kind that
/// changes them, the play modifiers) and Undo puts that snapshot back. That is correct only
/// because the stack undoes strictly newest first.
///
/// A kind derives from CommandKind<Kind>, declares kTypeName and lists the base's fields first
/// in its own Fields().
class Command {
public:
    std::int32_t elementId = -1;
    /// The treasury before Execute; empty until it runs (and for kinds that snapshot the modifiers).
    std::optional<TreasurySaveData> treasurySnapshot;
    std::optional<GamePlayModifiersSaveData> modifiersSnapshot;

    Command() = default;
    explicit Command(std::int32_t targetId) : elementId(targetId) {}
    virtual ~Command() = default;

    virtual void Execute() = 0;
    virtual void Undo() = 0;
    /// Whether the command can be done now. Tests only: no state changes.
    virtual bool Validate() const = 0;

    /// A copy of the same kind with every field, snapshots included (for save records).
    virtual std::unique_ptr<Command> Clone() const = 0;
    /// Whether the element the registry holds under elementId is one this kind acts on. The
    /// base asks only that there is one; kinds narrow it to their element type. Used when a
    /// saved stack is resumed, to skip commands that no longer fit the sheet.
    virtual bool FitsTarget(const RegisteredElement* target) const { return target != nullptr; }

    /// The game the command acts on; the command stack binds every command it holds. Unbound,
    /// a command sees no game (no element, no treasury).
    void BindEmpire(EmpireServices& empire) { empire_ = &empire; }
    EmpireServices& Empire() const;

    template <class V>
    void Fields(V& v) {
        v("elementId", elementId);
        v("treasurySnapshot", treasurySnapshot);
        v("modifiersSnapshot", modifiersSnapshot);
    }

protected:
    Command(const Command&) = default;
    Command& operator=(const Command&) = default;

    /// The target through its game's element registry, or nullptr (no empire, no such id).
    EmpireElement* Element() const;
    template <class T>
    T* ElementAs() const {
        return dynamic_cast<T*>(Element());
    }

    /// The game's treasury, through its snapshot (which raises its snapshot event).
    void TreasurySnapshot();
    /// Puts the snapshot back (the treasury raises its restore event). Nothing without one.
    void TreasuryRestore();
    void ModifiersSnapshot();
    void ModifiersRestore();

private:
    EmpireServices* empire_ = nullptr;
};

}  // namespace rh
