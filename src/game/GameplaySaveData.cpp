/*
 * Stamps new save records with the configured version, leaving all other fields at their defaults.
 */
#include "game/GameplaySaveData.h"

#include "persistence/AppConfig.h"

namespace rh {

GameplaySaveData GameplaySaveData::Create(const AppConfig& config) {
    GameplaySaveData data;
    data.Version = config.gameSaveFileVersion;
    return data;
}

GameplaySaveData GameplaySaveData::Create() { return Create(AppConfig::Defaults()); }

}  // namespace rh
