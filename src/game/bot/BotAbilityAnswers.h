#pragma once

namespace rh {

class Engine;

/// How the random bot answers a building's ability that waits for the player, through the
/// popup's own controls as a player would: mostly it turns on some of the valid dice (the
/// entries it may still turn on, at random) and presses the content's accept, sometimes it
/// declines; a plain question is answered yes or no. One press per call, so the answer takes
/// a few frames like a player's.
class BotAbilityAnswers {
public:
    /// One press towards answering the ability popup shown now; false when no ability popup
    /// waits for an answer (the bot then acts as usual).
    static bool Step(Engine& engine);
};

}  // namespace rh
