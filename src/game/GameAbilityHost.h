#pragma once

#include "abilities/AbilityHost.h"

namespace rh {

class GamePlayController;

/// The building abilities' host in a running game: the gameplay controller's roller and
/// running empire, and its HUD's flying icons. Owned by the gameplay controller, which
/// provides it in its engine's services.
class GameAbilityHost final : public AbilityHost {
public:
    explicit GameAbilityHost(GamePlayController& game) : game_(&game) {}

    bool IsGameRunning() const override;
    void DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, std::int32_t attempts,
                       std::vector<std::shared_ptr<Dice>> previewDice) override;
    void DecreaseStageSubstep() override;
    float VfxDelayCollectFromBuilding() const override;
    float VfxDelayCollectDelta() const override;
    void VfxHarvest(const Resource* resource, Vec3 startingWorldPosition, float delay) override;
    void VfxSpend(const Resource* resource, Vec3 endingWorldPosition, Vec3 startingWorldPosition,
                  float delay) override;
    void VfxVpCollectMultiple(Vec3 startingWorldPosition, std::int32_t count, float delay) override;
    void VfxPeonCollect(Vec3 startingWorldPosition, float delay) override;
    void VfxBuildingAbilityTxt(Vec3 startingWorldPosition, const std::string& infoText) override;

private:
    class HudController* Hud() const;

    GamePlayController* game_;
};

}  // namespace rh
