#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/TutorialHost.h"

namespace rh {

/// The tutorial game's script: which steps a moment of play offers, and the faces of the
/// scripted rolls. The steps are raised strictly in order, so a cue offers every step it may
/// end and only the one due passes; the conditions here are the few a cue's order cannot say
/// (which bridge, which box, how much wood).
class TutorialScript {
public:
    /// The steps the script offers up to; the content's list of game steps must cover them.
    static constexpr int kLastOfferedStep = 24;

    /// The steps a cue offers, in the order they are offered.
    static std::vector<int> StepsOffered(PlayCue cue, std::string_view name, int value);

    /// The faces of the three resource dice and the worker die rolled at this step, when the
    /// roll there is scripted.
    static std::optional<std::array<int, 4>> RollAt(int currentStep);
};

}  // namespace rh
