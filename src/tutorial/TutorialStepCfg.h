#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/LoadContext.h"

namespace rh {

/// One step of the tutorial (a game step or a menu hint): its pages, one localised-text term
/// each, and the seconds to wait before its popup shows (game steps).
struct TutorialStepCfg {
    std::vector<std::string> Messages;
    float Delay = 0.0f;
};

/// Content codec of a step, {"Messages": ["term", ...], "Delay": 0.5}; a step needs at least
/// one page. Found by the field codec through argument-dependent lookup.
void DecodeField(const nlohmann::json& j, TutorialStepCfg& out, const LoadContext& ctx, const std::string& path);

}  // namespace rh
