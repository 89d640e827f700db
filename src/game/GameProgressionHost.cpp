/*
 * Answers the progress views by looking up the config, the menu and the gameplay controller
 * through the engine on each call, so no result is cached here. When the object a query needs is
 * absent, it returns a default or empty value. Requests to play a set or offer the tutorial go to
 * the menu. Other code reaches this object as the ProgressionHost service, from Awake until
 * OnDestroy withdraws it.
 */
#include "game/GameProgressionHost.h"

#include "game/GameConfig.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/SOElementsLibrary.h"

namespace rh {

void GameProgressionHost::Awake() { Services().Provide<ProgressionHost>(this, Object().Ref()); }

void GameProgressionHost::OnDestroy() { Services().Withdraw<ProgressionHost>(this); }

VillageUnlockPrices GameProgressionHost::UnlockPrices() const {
    const GameConfig* config = GameConfig::Instance(GetEngine());
    return config ? config->UnlockPrices() : VillageUnlockPrices{};
}

std::vector<ProgressionHost::VillageSet> GameProgressionHost::VillageSets() const {
    std::vector<VillageSet> sets;
    const GamePlayController* game = GamePlayController::Instance(GetEngine());
    if (!game || !game->VillagesLibrary) return sets;
    // The cast gives null for an asset of another type, yet the set is still listed under its id.
    for (const auto& [id, asset] : game->VillagesLibrary->Elements)
        sets.push_back({id, dynamic_cast<const BuildingsElementsSet*>(asset)});
    return sets;
}

std::string GameProgressionHost::RankTitle(std::int32_t victoryPoints) const {
    const GameConfig* config = GameConfig::Instance(GetEngine());
    return config ? config->GetRank(victoryPoints) : std::string();
}

bool GameProgressionHost::OfferTutorial(std::int32_t villageSetId) {
    GameController* menu = GameController::Instance(GetEngine());
    return menu && menu->OfferTutorial(villageSetId);
}

void GameProgressionHost::PlaySet(std::int32_t villageSetId) {
    // The menu comes first; without one the game starts directly, with profile id 0 and no
    // tutorial.
    if (GameController* menu = GameController::Instance(GetEngine())) {
        menu->PlaySet(villageSetId);
        return;
    }
    if (GamePlayController* game = GamePlayController::Instance(GetEngine())) {
        game->GameStart(0, villageSetId, false);
        return;
    }
    Log::Warning("no game to start the village set " + std::to_string(villageSetId) + " in");
}

}  // namespace rh
