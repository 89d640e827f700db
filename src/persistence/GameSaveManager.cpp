#include "persistence/GameSaveManager.h"

#include <stdexcept>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/GameRecordTypes.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/RecordTypes.h"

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

bool GameSaveManager::GameSave(const GameplaySaveData& gameData) {
    try {
        const FileStore store = Store();
        store.WriteText(AppConfig::GameSaveFileName(), Serialize(gameData));
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to save game: ") + error.what());
        return false;
    }
}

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

bool GameSaveManager::GameSaveSetAside() {
    try {
        const FileStore store = Store();
        const std::string& name = AppConfig::GameSaveFileName();
        if (!store.Exists(name)) return false;
        const std::string aside = name + kBrokenSuffix;
        store.Rename(name, aside);
        Log::Info("The saved game that could not be loaded was kept as " + aside);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to set aside saved game: ") + error.what());
        return false;
    }
}

}  // namespace rh
