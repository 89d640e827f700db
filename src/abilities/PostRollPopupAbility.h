#pragma once

#include "abilities/BuildingPostRollAbility.h"

namespace rh {

class DiceResource;

/// A post-roll ability whose choice is made in the building's popup content: offered while the
/// building works and the round has a resource die (subclasses replace the condition), the
/// content does the work and closes the popup with Yes (Execute: the stage machine re-rolls
/// what the content handed over) or No (Cancel). Either answer marks the building used for the
/// round.
class PostRollPopupAbility : public BuildingPostRollAbility {
public:
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override;
    void Execute() override;
    void Cancel() override;

protected:
    /// Whether some resource die of the round shows that resource (any die when it is null).
    bool AnyResourceDieShows(const Resource* resource) const;
};

}  // namespace rh
