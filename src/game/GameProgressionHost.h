#pragma once

#include "platform/scene/Component.h"
#include "progression/ProgressionHost.h"

namespace rh {

/// The game's answers to the progress views: the village-set library of the gameplay
/// controller, the unlock prices and ranks of GameConfig, and the menu's PlaySet. Provides
/// itself in its engine's services while it lives.
class GameProgressionHost : public Component, public ProgressionHost {
public:
    VillageUnlockPrices UnlockPrices() const override;
    std::vector<VillageSet> VillageSets() const override;
    std::string RankTitle(std::int32_t victoryPoints) const override;
    void PlaySet(std::int32_t villageSetId) override;
    bool OfferTutorial(std::int32_t villageSetId) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
