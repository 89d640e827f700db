#pragma once

namespace rh {

class RecordTypes;

/// Registers every record kind the game save may hold behind a polymorphic field: the dice
/// kinds under Dice and the command kinds under Command. This is the one list: a new command
/// or die kind is added here, in its own line, and the save, the tests and the fuzz target
/// all read and write through it. Safe to call more than once on the same registry.
void RegisterGameRecordTypes(RecordTypes& types);

/// A registry filled by RegisterGameRecordTypes, built on first use and never changed after
/// (the save manager's default; callers with extra kinds keep a registry of their own).
const RecordTypes& GameRecordTypes();

}  // namespace rh
