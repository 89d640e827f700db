/*
 * Turns game records into JSON bytes and back, and moves those bytes through the save service.
 * Save, Load and Status all take their record kinds from TypesOf, so that one service's saves are
 * written and read with the same list. Failures arrive as exceptions from the serializer and are
 * turned here into false or a status. Version is compared only after a record has been read in
 * full.
 */
#include "game/GameSaveFile.h"

#include <exception>

#include "game/GameRecordTypes.h"
#include "platform/log/Log.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/RecordTypes.h"

namespace rh {

std::string GameSaveFile::Serialize(const GameplaySaveData& gameData) { return Serialize(gameData, GameRecordTypes()); }

GameplaySaveData GameSaveFile::Deserialize(std::string_view bytes) { return Deserialize(bytes, GameRecordTypes()); }

const RecordTypes& GameSaveFile::TypesOf(const GameSaveManager& saves) {
    return saves.Types() ? *saves.Types() : GameRecordTypes();
}

std::string GameSaveFile::Serialize(const GameplaySaveData& gameData, const RecordTypes& types) {
    return JsonRecordSerializer::ToJson(gameData, types);
}

GameplaySaveData GameSaveFile::Deserialize(std::string_view bytes, const RecordTypes& types) {
    return JsonRecordSerializer::FromJson<GameplaySaveData>(bytes, types);
}

bool GameSaveFile::Save(GameSaveManager& saves, const GameplaySaveData& gameData) {
    std::string bytes;
    try {
        // Serialising finishes before the service is called, so a record that fails here leaves
        // the stored save untouched.
        bytes = Serialize(gameData, TypesOf(saves));
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    }
    return saves.GameSaveNow(std::move(bytes));
}

bool GameSaveFile::Load(GameSaveManager& saves, std::optional<GameplaySaveData>& gameData) {
    gameData.reset();
    try {
        const std::optional<std::string> bytes = saves.GameLoadBytes();
        if (!bytes) return false;
        gameData = Deserialize(*bytes, TypesOf(saves));
        // On a version mismatch gameData stays filled although the result is false, so test the
        // result, not just the optional.
        return gameData->Version == saves.SaveVersion();
    } catch (const std::exception& error) {
        // Covers a throw after the assignment above: the caller never gets a record along with a
        // failed read.
        gameData.reset();
        Log::Warning(std::string("Unable to load game: ") + error.what());
        return false;
    }
}

bool GameSaveFile::Exists(GameSaveManager& saves, bool doVersionTest) {
    // Nothing is parsed on this path, so true can also mean a save that Load would refuse.
    if (!doVersionTest) return saves.GameSavedExists();
    std::optional<GameplaySaveData> ignored;
    return Load(saves, ignored);
}

GameSaveStatus GameSaveFile::Status(GameSaveManager& saves) {
    try {
        const std::optional<std::string> bytes = saves.GameLoadBytes();
        if (!bytes) return GameSaveStatus::Missing;
        const GameplaySaveData data = Deserialize(*bytes, TypesOf(saves));
        // Load answers false for both a missing save and another version; here they stay distinct.
        return data.Version == saves.SaveVersion() ? GameSaveStatus::Readable : GameSaveStatus::OtherVersion;
    } catch (const std::exception&) {
        return GameSaveStatus::Unreadable;
    }
}

}  // namespace rh
