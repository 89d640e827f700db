#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec3.h"

namespace rh {

class Dice;
class Engine;
class Resource;

/// What the building abilities reach of the running game above them: the roller for a
/// re-roll, the round stage machine's sub-step and the HUD's flying icons and texts. The game
/// flow provides it in its engine's services; tests provide their own. Without one (a bare
/// scene) the abilities still change the treasury and the dice but nothing flies, and a re-roll
/// is not handed anywhere.
class AbilityHost {
public:
    virtual ~AbilityHost() = default;

    /// A game is running (an empire exists).
    virtual bool IsGameRunning() const = 0;
    /// Hands dice to the roller for a re-roll of `attempts` throws, with the dice that stay
    /// shown unrolled beside them; the stage machine rolls them on the ability's ok answer.
    virtual void DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, std::int32_t attempts,
                               std::vector<std::shared_ptr<Dice>> previewDice) = 0;
    /// The post-roll pass visits the same building again after the re-roll.
    virtual void DecreaseStageSubstep() = 0;

    /// Seconds before the first icon of a reward starts, and between two icons.
    virtual float VfxDelayCollectFromBuilding() const = 0;
    virtual float VfxDelayCollectDelta() const = 0;
    virtual void VfxHarvest(const Resource* resource, Vec3 startingWorldPosition, float delay) = 0;
    virtual void VfxSpend(const Resource* resource, Vec3 endingWorldPosition, Vec3 startingWorldPosition,
                          float delay) = 0;
    virtual void VfxVpCollectMultiple(Vec3 startingWorldPosition, std::int32_t count, float delay) = 0;
    virtual void VfxPeonCollect(Vec3 startingWorldPosition, float delay) = 0;
    /// A short text rising over a building.
    virtual void VfxBuildingAbilityTxt(Vec3 startingWorldPosition, const std::string& infoText) = 0;

    /// The provider in that engine's services, or nullptr.
    static AbilityHost* Of(Engine& engine);
};

}  // namespace rh
