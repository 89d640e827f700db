#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dice/DiceRollerSaveData.h"
#include "game/EmpireSaveData.h"
#include "game/GameControlSaveData.h"
#include "tutorial/GameTutorialSaveData.h"

namespace rh {

class AppConfig;

/// The root of the game save: everything needed to resume the running game.
///
/// Make one with Create(), which stamps the configured save version. A default-constructed
/// record has Version 0, which no configuration uses: a file that lacks its version is read
/// into such a record and is then refused as being of another version, never taken as current.
struct GameplaySaveData {
    static constexpr const char* kTypeName = "GameplaySaveData";

    /// The record's version stamped with the configuration's gameSaveFileVersion (the
    /// default configuration's without one).
    static GameplaySaveData Create(const AppConfig& config);
    static GameplaySaveData Create();

    std::int32_t Version = 0;
    /// The profile that plays the game.
    std::int32_t PlayerProfileId = 0;
    EmpireSaveData EmpireData;
    GameControlSaveData GameControlData;
    GameTutorialSaveData GameTutirialData;  // the stored name is spelled so, for good
    DiceRollerSaveData DiceRollerData;
    /// Names of the favor tokens drawn for the game, in draw order.
    std::vector<std::string> tokensInGame;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("PlayerProfileId", PlayerProfileId);
        v("EmpireData", EmpireData);
        v("GameControlData", GameControlData);
        v("GameTutirialData", GameTutirialData);
        v("DiceRollerData", DiceRollerData);
        v("tokensInGame", tokensInGame);
    }
};

}  // namespace rh
