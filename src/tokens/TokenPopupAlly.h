#pragma once

#include <vector>

#include "tokens/TokenPopup.h"

namespace rh {

class GameEvent;

/// The ally: one more peon, usable for any action. Claimed at once; not a command, so it
/// cannot be undone.
class TokenPopupAlly : public TokenPopup {
public:
    static constexpr int PeonsGain = 1;

    /// Raised in order after the claim (no sender); the claiming stage listens to them.
    std::vector<GameEvent*> OnClaimEvents;

    void Claim();
    void OnEnteringComplete() override;
};

}  // namespace rh
