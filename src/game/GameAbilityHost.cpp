/*
 * Passes what building abilities ask for on to the running game: rolls go to the gameplay
 * controller, sub-step changes to the empire and effects to the HUD. The HUD and the empire are
 * looked up again on each call, so no pointer to either is kept between calls. Without a HUD,
 * effects are dropped and both delays read as zero.
 */
#include "game/GameAbilityHost.h"

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "game/HudController.h"

namespace rh {

HudController* GameAbilityHost::Hud() const { return HudController::Instance(game_->GetEngine()); }

bool GameAbilityHost::IsGameRunning() const { return GamePlayController::Empire(game_->GetEngine()) != nullptr; }

void GameAbilityHost::DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, std::int32_t attempts,
                                    std::vector<std::shared_ptr<Dice>> previewDice) {
    // The lists are moved on, but the dice in them are shared pointers, so an ability that kept
    // its own pointer still sees the same die.
    game_->DiceRollSetup(std::move(dices), attempts, std::move(previewDice), nullptr);
}

void GameAbilityHost::DecreaseStageSubstep() {
    // With no empire there is no stage to step back, so the request is dropped.
    if (EmpireController* empire = GamePlayController::Empire(game_->GetEngine())) empire->DecreaseStageSubstep();
}

float GameAbilityHost::VfxDelayCollectFromBuilding() const {
    const HudController* hud = Hud();
    return hud ? hud->VfxDelayCollectFromBuilding() : 0.0f;
}

float GameAbilityHost::VfxDelayCollectDelta() const {
    const HudController* hud = Hud();
    return hud ? hud->VfxDelayCollectDelta() : 0.0f;
}

void GameAbilityHost::VfxHarvest(const Resource* resource, Vec3 from, float delay) {
    if (HudController* hud = Hud()) hud->VfxHarvest(resource, from, delay);
}

void GameAbilityHost::VfxSpend(const Resource* resource, Vec3 to, Vec3 from, float delay) {
    if (HudController* hud = Hud()) hud->VfxSpend(resource, to, from, delay);
}

void GameAbilityHost::VfxVpCollectMultiple(Vec3 from, std::int32_t count, float delay) {
    if (HudController* hud = Hud()) hud->VfxVpCollectMultiple(from, count, delay);
}

void GameAbilityHost::VfxPeonCollect(Vec3 from, float delay) {
    if (HudController* hud = Hud()) hud->VfxPeonCollect(from, delay);
}

void GameAbilityHost::VfxBuildingAbilityTxt(Vec3 from, const std::string& infoText) {
    if (HudController* hud = Hud()) hud->VfxBuildingAbilityTxt(from, infoText);
}

}  // namespace rh
