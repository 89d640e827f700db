#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;

/// The HUD's round caption ("Round 3 of 8"): the running game's round through the HUD's host,
/// in the current language, with the last round marked as the last by its own term and colour.
/// Shown again whenever the HUD refreshes its status and when enabled; empty while no game runs.
class HudRoundLabel : public Component {
public:
    rh::Label* Label = nullptr;
    /// Terms with the parameters {[round]} (from 1) and {[rounds_total]}.
    std::string Term = "Round";
    std::string TermLast = "RoundLast";
    rh::Color Color = rh::Color::White();
    rh::Color ColorLast = rh::Color::White();

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace rh
