#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameplaySaveData.h"
#include "platform/storage/FileStore.h"

namespace rh {

class Engine;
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

/// The one place where a running game meets storage: the game save file in its data folder.
///
/// One per game: the app (or a test) makes it for its engine with the folder it opened, and
/// it is provided in that engine's services while it lives; the game finds it with Of. All
/// operations run synchronously on the main thread. The file is named by the engine's
/// AppConfig (gameSaveFileName) and written in its format (JSON, through the record
/// serializer) with an atomic replace, so a crash leaves the previous save or the new one.
/// Failures never throw: they return false (or nothing) and write one warning to the log,
/// starting with a fixed text followed by the error's text.
class GameSaveManager {
public:
    /// The save service of the engine's game, keeping the save in folder (an empty path: no
    /// folder, every operation fails and says so in the log).
    GameSaveManager(Engine& engine, std::filesystem::path folder);
    GameSaveManager(const GameSaveManager&) = delete;
    GameSaveManager& operator=(const GameSaveManager&) = delete;
    ~GameSaveManager();

    /// The engine's save service; without one, a service with no folder.
    static GameSaveManager& Of(Engine& engine);

    const std::filesystem::path& DataFolder() const { return folder_; }
    /// The data folder joined with the configured file name.
    std::filesystem::path GameSavePath() const;

    /// Serialises the tree and replaces the save file. False and "Unable to save game: ..."
    /// on any failure.
    bool GameSave(const GameplaySaveData& gameData);
    /// Why the last GameSave failed; None after one that succeeded.
    GameSaveFailure LastSaveFailure() const { return lastFailure_; }

    /// Reads the save. gameData becomes nothing first; with no file: false, no log line. A
    /// file that reads is handed out even when its Version differs from the configured one,
    /// but only a matching version gives true. A file that does not read: false and
    /// "Unable to load game: ...".
    bool GameLoad(std::optional<GameplaySaveData>& gameData) const;

    /// Removes the save; a missing file is no error. "Unable to delete saved game: ..." on
    /// failure.
    void GameSavedDelete() const;

    /// With doVersionTest, the result of a full GameLoad (the record is dropped); without,
    /// whether the file is there.
    bool GameSavedExists(bool doVersionTest) const;

    /// Reads the save and tells what it holds; never logs.
    GameSaveStatus GameSavedStatus() const;

    /// Keeps a save that could not be loaded: renames it to the save's name + ".broken", or
    /// the first free of ".broken.1", ".broken.2", ... when earlier ones are kept, so that
    /// nothing is lost and the next game can save. False when there is no save to keep;
    /// "Unable to set aside saved game: ..." on failure.
    bool GameSaveSetAside() const;

    /// The record kinds this service writes and reads the save with: GameRecordTypes() (every
    /// kind of the game) unless a caller sets a registry of its own (tests with extra command
    /// kinds; nullptr goes back to the game's). The registry must outlive its use here.
    void SetRecordTypes(const RecordTypes* types) { types_ = types; }

    /// The stored bytes of a record, and a record from stored bytes, in the one format this
    /// build writes (what GameSave writes and GameLoad reads, without the file), with the
    /// game's record kinds or the given ones. Throw on failure.
    static std::string Serialize(const GameplaySaveData& gameData);
    static GameplaySaveData Deserialize(std::string_view bytes);
    static std::string Serialize(const GameplaySaveData& gameData, const RecordTypes& types);
    static GameplaySaveData Deserialize(std::string_view bytes, const RecordTypes& types);

private:
    /// The service of no game.
    GameSaveManager();
    /// The store of the data folder; throws without one.
    FileStore Store() const;
    const std::string& FileName() const;
    /// Throws when the configured format is one this build cannot write.
    void CheckFormat() const;
    const RecordTypes& Types() const;

    /// Null for the service of no game.
    Engine* engine_;
    std::filesystem::path folder_;
    const RecordTypes* types_ = nullptr;
    GameSaveFailure lastFailure_ = GameSaveFailure::None;
};

}  // namespace rh
