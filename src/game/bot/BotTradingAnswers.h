#pragma once

namespace rh {

class Engine;

/// How the random bot uses a trading building whose popup it opened during the free actions:
/// through the content's own controls, as a player would (a resource or die chosen, the
/// counter raised now and then, the trade, use or drawing pressed; cells of a drawing turned
/// on until it is complete). One press per call; now and then it leaves the popup to the bot's
/// usual choices (which may close it).
class BotTradingAnswers {
public:
    /// One press towards using the trading content shown now; false when none is shown, or
    /// it is not usable, or the bot leaves this one to its usual choices.
    static bool Step(Engine& engine);
};

}  // namespace rh
