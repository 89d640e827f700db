#pragma once

#include <vector>

#include "tokens/TokenPopup.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class GameEvent;

/// The lucky coin: a fixed resource award. Claimed at once; not a command, so it cannot be
/// undone.
class TokenPopupLuckyCoin : public TokenPopup {
public:
    ResourceContainer Award;
    /// Raised in order after the claim (no sender); the claiming stage listens to them.
    std::vector<GameEvent*> OnClaimEvents;

    void Claim();
    void OnEnteringComplete() override;
};

}  // namespace rh
