#pragma once

#include <cstdint>
#include <string>

namespace rh {

/// The game events the achievements hear from folders below them: a building that became
/// built and resources a building ability granted. Provided in the engine's services by the
/// achievements' configuration; without a provider the events go nowhere.
class AchievementEvents {
public:
    virtual ~AchievementEvents() = default;
    virtual void OnBuildingBuilt() = 0;
    /// resourceName: the resource asset's name ("Wood"); quantity: the amount granted.
    virtual void OnBuildingAbilityResourceGain(const std::string& resourceName, std::int32_t quantity) = 0;
};

}  // namespace rh
