#include "persistence/GameSaveManager.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/GameRecordTypes.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/RecordTypes.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/StorageError.h"

namespace rh {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// The store of the data folder; throws when the app has not set one.
FileStore Store() {
    if (Folder().empty()) throw std::runtime_error("no data folder has been set");
    return FileStore(Folder());
}

// The registry set with SetRecordTypes; kept beside the folder, as the app hands both over.
const RecordTypes*& ChosenTypes() {
    static const RecordTypes* types = nullptr;
    return types;
}

const RecordTypes& SaveRecordTypes() { return ChosenTypes() ? *ChosenTypes() : GameRecordTypes(); }

void CheckFormat() {
    const GameSaveSerializationFormat format = AppConfig::GameSaveSerializationFormatUsed();
    if (format != GameSaveSerializationFormat::JSON) {
        throw std::runtime_error("the game save format " + std::to_string(static_cast<int>(format)) +
                                 " is not supported (only JSON, 1)");
    }
}

}  // namespace

void GameSaveManager::SetDataFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& GameSaveManager::DataFolder() { return Folder(); }

std::filesystem::path GameSaveManager::GameSavePath() { return Folder() / AppConfig::GameSaveFileName(); }

void GameSaveManager::SetRecordTypes(const RecordTypes* types) { ChosenTypes() = types; }

std::string GameSaveManager::Serialize(const GameplaySaveData& gameData) {
    return Serialize(gameData, SaveRecordTypes());
}

GameplaySaveData GameSaveManager::Deserialize(std::string_view bytes) { return Deserialize(bytes, SaveRecordTypes()); }

std::string GameSaveManager::Serialize(const GameplaySaveData& gameData, const RecordTypes& types) {
    CheckFormat();
    return JsonRecordSerializer::ToJson(gameData, types);
}

GameplaySaveData GameSaveManager::Deserialize(std::string_view bytes, const RecordTypes& types) {
    CheckFormat();
    return JsonRecordSerializer::FromJson<GameplaySaveData>(bytes, types);
}

namespace {

GameSaveFailure& LastFailure() {
    static GameSaveFailure failure = GameSaveFailure::None;
    return failure;
}

GameSaveFailure FailureOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return GameSaveFailure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOTDIR:
        case ENOENT:
        case EISDIR: return GameSaveFailure::NotWritable;
        default: return GameSaveFailure::Other;
    }
}

}  // namespace

bool GameSaveManager::GameSave(const GameplaySaveData& gameData) {
    try {
        const FileStore store = Store();
        store.WriteText(AppConfig::GameSaveFileName(), Serialize(gameData));
        LastFailure() = GameSaveFailure::None;
        return true;
    } catch (const StorageError& error) {
        LastFailure() = FailureOf(error.Code());
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    } catch (const std::exception& error) {
        LastFailure() = GameSaveFailure::Other;
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    }
}

GameSaveFailure GameSaveManager::LastSaveFailure() { return LastFailure(); }

bool GameSaveManager::GameLoad(std::optional<GameplaySaveData>& gameData) {
    gameData.reset();
    try {
        const FileStore store = Store();
        const std::string& name = AppConfig::GameSaveFileName();
        if (!store.Exists(name)) return false;
        gameData = Deserialize(store.ReadText(name));
        return gameData->Version == AppConfig::GameSaveFileVersion();
    } catch (const std::exception& error) {
        gameData.reset();
        Log::Warning(std::string("Unable to load game: ") + error.what());
        return false;
    }
}

void GameSaveManager::GameSavedDelete() {
    try {
        Store().Delete(AppConfig::GameSaveFileName());
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to delete saved game: ") + error.what());
    }
}

bool GameSaveManager::GameSavedExists(bool doVersionTest) {
    if (doVersionTest) {
        std::optional<GameplaySaveData> ignored;
        return GameLoad(ignored);
    }
    try {
        return Store().Exists(AppConfig::GameSaveFileName());
    } catch (const std::exception& error) {
        // Only a missing data folder or a bad configured name gets here: say so once per ask.
        Log::Warning(std::string("Unable to look for saved game: ") + error.what());
        return false;
    }
}

GameSaveStatus GameSaveManager::GameSavedStatus() {
    try {
        const FileStore store = Store();
        const std::string& name = AppConfig::GameSaveFileName();
        if (!store.Exists(name)) return GameSaveStatus::Missing;
        const GameplaySaveData data = Deserialize(store.ReadText(name));
        return data.Version == AppConfig::GameSaveFileVersion() ? GameSaveStatus::Readable
                                                                 : GameSaveStatus::OtherVersion;
    } catch (const std::exception&) {
        return GameSaveStatus::Unreadable;
    }
}

bool GameSaveManager::GameSaveSetAside() {
    try {
        const FileStore store = Store();
        const std::string& name = AppConfig::GameSaveFileName();
        if (!store.Exists(name)) return false;
        // Every save set aside is kept: the first free of name.broken, name.broken.1, ...
        Log::Info("The saved game that could not be loaded was kept as " + SetAside(store, name));
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to set aside saved game: ") + error.what());
        return false;
    }
}

}  // namespace rh
