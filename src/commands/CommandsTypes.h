#pragma once

namespace rh {

class ComponentRegistry;
class RecordTypes;

/// The commands subsystem's types. Commands are made by code, never by content, so nothing of
/// it is a content type: this registers the command kinds as stored record types (the game
/// save holds the stack polymorphically) in the global record registry.
void RegisterCommandsTypes(ComponentRegistry& registry);

/// Every command kind under Command, for the save's JSON reader and writer. Each kind of the
/// game is added here once, in its own line; safe to call more than once.
void RegisterCommandRecordTypes(RecordTypes& types);

}  // namespace rh
