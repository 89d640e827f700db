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
#include "platform/scene/Engine.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/StorageError.h"

namespace rh {

namespace {

}  // namespace

GameSaveManager::GameSaveManager(Engine& engine, std::filesystem::path folder)
    : engine_(&engine), folder_(std::move(folder)) {
    engine.Services().Provide<GameSaveManager>(this);
}

GameSaveManager::~GameSaveManager() {
    if (engine_) engine_->Services().Withdraw<GameSaveManager>(this);
}

GameSaveManager& GameSaveManager::Of(Engine& engine) {
    if (GameSaveManager* provided = engine.Services().Find<GameSaveManager>()) return *provided;
    // No folder and no engine: it never changes, every operation fails and says so.
    static GameSaveManager none;
    return none;
}

GameSaveManager::GameSaveManager() : engine_(nullptr) {}

FileStore GameSaveManager::Store() const {
    if (folder_.empty()) throw std::runtime_error("no data folder has been set");
    return FileStore(folder_);
}

const std::string& GameSaveManager::FileName() const {
    return (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveFileName;
}

void GameSaveManager::CheckFormat() const {
    const GameSaveSerializationFormat format =
        (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveSerializationFormat;
    if (format != GameSaveSerializationFormat::JSON) {
        throw std::runtime_error("the game save format " + std::to_string(static_cast<int>(format)) +
                                 " is not supported (only JSON, 1)");
    }
}

std::filesystem::path GameSaveManager::GameSavePath() const { return folder_ / FileName(); }

const RecordTypes& GameSaveManager::Types() const { return types_ ? *types_ : GameRecordTypes(); }

std::string GameSaveManager::Serialize(const GameplaySaveData& gameData) {
    return Serialize(gameData, GameRecordTypes());
}

GameplaySaveData GameSaveManager::Deserialize(std::string_view bytes) { return Deserialize(bytes, GameRecordTypes()); }

std::string GameSaveManager::Serialize(const GameplaySaveData& gameData, const RecordTypes& types) {
    return JsonRecordSerializer::ToJson(gameData, types);
}

GameplaySaveData GameSaveManager::Deserialize(std::string_view bytes, const RecordTypes& types) {
    return JsonRecordSerializer::FromJson<GameplaySaveData>(bytes, types);
}

namespace {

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
        CheckFormat();
        store.WriteText(FileName(), Serialize(gameData, Types()));
        lastFailure_ = GameSaveFailure::None;
        return true;
    } catch (const StorageError& error) {
        lastFailure_ = FailureOf(error.Code());
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    } catch (const std::exception& error) {
        lastFailure_ = GameSaveFailure::Other;
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    }
}

bool GameSaveManager::GameLoad(std::optional<GameplaySaveData>& gameData) const {
    gameData.reset();
    try {
        const FileStore store = Store();
        const std::string& name = FileName();
        if (!store.Exists(name)) return false;
        CheckFormat();
        gameData = Deserialize(store.ReadText(name), Types());
        return gameData->Version == (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveFileVersion;
    } catch (const std::exception& error) {
        gameData.reset();
        Log::Warning(std::string("Unable to load game: ") + error.what());
        return false;
    }
}

void GameSaveManager::GameSavedDelete() const {
    try {
        Store().Delete(FileName());
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to delete saved game: ") + error.what());
    }
}

bool GameSaveManager::GameSavedExists(bool doVersionTest) const {
    if (doVersionTest) {
        std::optional<GameplaySaveData> ignored;
        return GameLoad(ignored);
    }
    try {
        return Store().Exists(FileName());
    } catch (const std::exception& error) {
        // Only a missing data folder or a bad configured name gets here: say so once per ask.
        Log::Warning(std::string("Unable to look for saved game: ") + error.what());
        return false;
    }
}

GameSaveStatus GameSaveManager::GameSavedStatus() const {
    try {
        const FileStore store = Store();
        const std::string& name = FileName();
        if (!store.Exists(name)) return GameSaveStatus::Missing;
        const GameplaySaveData data = Deserialize(store.ReadText(name), Types());
        const std::int32_t version = (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveFileVersion;
        return data.Version == version ? GameSaveStatus::Readable : GameSaveStatus::OtherVersion;
    } catch (const std::exception&) {
        return GameSaveStatus::Unreadable;
    }
}

bool GameSaveManager::GameSaveSetAside() const {
    try {
        const FileStore store = Store();
        const std::string& name = FileName();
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
