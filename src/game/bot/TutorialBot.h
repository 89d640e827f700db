#pragma once

#include <functional>
#include <vector>

#include "game/bot/RandomBot.h"

namespace rh {

class Engine;

/// A new player in the tutorial game: it begins the tutorial game from the menu (or resumes the
/// saved one), reads every tutorial page as it comes up and waits for the ones still to come,
/// and otherwise plays as the random bot does, which in the tutorial game can press only what
/// the script has opened. Once the script is over it finishes the game as a normal game.
class TutorialBot {
public:
    explicit TutorialBot(Engine& engine) : engine_(&engine) {}

    /// Plays one tutorial game (options.games is taken as 1); onStep hears each step raised.
    std::vector<BotGameResult> Run(BotOptions options, const std::function<void(int)>& onStep);

    /// The steps the game's script has passed (its current step + 1), and how many it has.
    int StepsDone() const;
    int StepsCount() const;

private:
    Engine* engine_;
};

}  // namespace rh
