#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameplaySaveData.h"

namespace rh {

class RecordTypes;

/// What the save file holds, as far as reading it tells (GameSaveManager::GameSavedStatus).
enum class GameSaveStatus {
    Missing,       // no save file
    Readable,      // a save of this version that reads (the game may still refuse its content)
    OtherVersion,  // a save that reads but was written by another version
    Unreadable,    // a file that does not read as a save
};

/// Why the last save failed, in the terms a player is told.
enum class GameSaveFailure {
    None,         // the last save succeeded (or none was tried)
    DiskFull,     // no space (or quota) left
    NotWritable,  // the data folder is read-only, not a folder, gone, or not ours to write
    Other,        // anything else (the log has the details)
};

/// The one place where the running game meets storage: the game save file in the data folder.
///
/// All operations are static and run synchronously on the main thread. The file is named by
/// AppConfig::GameSaveFileName() and written in AppConfig's format (JSON, through the record
/// serializer) with an atomic replace, so a crash leaves the previous save or the new one.
/// Failures never throw: they return false (or nothing) and write one warning to the log,
/// starting with a fixed text followed by the error's text.
class GameSaveManager {
public:
    /// The folder that holds the save; the app sets it once at start, when it opens the data
    /// folder. Until then every operation fails (and says so in the log).
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();
    /// The data folder joined with the configured file name.
    static std::filesystem::path GameSavePath();

    /// Serialises the tree and replaces the save file. False and "Unable to save game: ..."
    /// on any failure.
    static bool GameSave(const GameplaySaveData& gameData);
    /// Why the last GameSave failed; None after one that succeeded.
    static GameSaveFailure LastSaveFailure();

    /// Reads the save. gameData becomes nothing first; with no file: false, no log line. A
    /// file that reads is handed out even when its Version differs from the configured one,
    /// but only a matching version gives true. A file that does not read: false and
    /// "Unable to load game: ...".
    static bool GameLoad(std::optional<GameplaySaveData>& gameData);

    /// Removes the save; a missing file is no error. "Unable to delete saved game: ..." on
    /// failure.
    static void GameSavedDelete();

    /// With doVersionTest, the result of a full GameLoad (the record is dropped); without,
    /// whether the file is there.
    static bool GameSavedExists(bool doVersionTest);

    /// Reads the save and tells what it holds; never logs.
    static GameSaveStatus GameSavedStatus();

    /// Keeps a save that could not be loaded: renames it to the save's name + ".broken", or
    /// the first free of ".broken.1", ".broken.2", ... when earlier ones are kept, so that
    /// nothing is lost and the next game can save. False when there is no save to keep;
    /// "Unable to set aside saved game: ..." on failure.
    static bool GameSaveSetAside();

    /// The record kinds the save is written and read with: GameRecordTypes() (every kind of
    /// the game) unless a caller sets a registry of its own (tests with extra command kinds;
    /// nullptr goes back to the game's). The registry must outlive its use here.
    static void SetRecordTypes(const RecordTypes* types);

    /// The stored bytes of a record, and a record from stored bytes, in the configured format
    /// (what GameSave writes and GameLoad reads, without the file). Throw on failure.
    static std::string Serialize(const GameplaySaveData& gameData);
    static GameplaySaveData Deserialize(std::string_view bytes);
    /// The same with the given record kinds.
    static std::string Serialize(const GameplaySaveData& gameData, const RecordTypes& types);
    static GameplaySaveData Deserialize(std::string_view bytes, const RecordTypes& types);
};

}  // namespace rh
