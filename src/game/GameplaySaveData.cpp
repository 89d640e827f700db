#include "game/GameplaySaveData.h"

#include "persistence/AppConfig.h"

namespace rh {

GameplaySaveData GameplaySaveData::Create() {
    GameplaySaveData data;
    data.Version = AppConfig::GameSaveFileVersion();
    return data;
}

}  // namespace rh
