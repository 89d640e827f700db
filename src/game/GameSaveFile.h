#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/GameplaySaveData.h"
#include "persistence/GameSaveManager.h"

namespace rh {

class RecordTypes;

/// The game's record in its save service: the one format this build writes (JSON through the
/// record serializer, with the service's record kinds) and the reads that tell what a save
/// holds. The service below keeps bytes only.
class GameSaveFile {
public:
    /// The stored bytes of a record, and a record from stored bytes, with the game's record
    /// kinds or the given ones. Throw on failure.
    static std::string Serialize(const GameplaySaveData& gameData);
    static GameplaySaveData Deserialize(std::string_view bytes);
    static std::string Serialize(const GameplaySaveData& gameData, const RecordTypes& types);
    static GameplaySaveData Deserialize(std::string_view bytes, const RecordTypes& types);
    /// The record kinds a save service writes with: those its caller set, else the game's
    /// own list (GameRecordTypes).
    static const RecordTypes& TypesOf(const GameSaveManager& saves);

    /// Serialises the record and stores it before returning (tools and tests; the game asks
    /// for its saves with GameSaveManager::GameSaveRequest). False and "Unable to save game:
    /// ..." on any failure.
    static bool Save(GameSaveManager& saves, const GameplaySaveData& gameData);

    /// Reads the save. gameData becomes nothing first; with no save: false, no log line. A
    /// save that reads is handed out even when its Version differs from the configured one,
    /// but only a matching version gives true. A save that does not read: false and
    /// "Unable to load game: ...".
    static bool Load(GameSaveManager& saves, std::optional<GameplaySaveData>& gameData);

    /// With doVersionTest, the result of a full Load (the record is dropped); without,
    /// whether there is a save.
    static bool Exists(GameSaveManager& saves, bool doVersionTest);

    /// Reads the save and tells what it holds; never logs.
    static GameSaveStatus Status(GameSaveManager& saves);
};

}  // namespace rh
