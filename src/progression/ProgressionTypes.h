#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of the progression: the progress, village and building views,
/// the achievements' configuration and the achievements and leaderboard panels.
void RegisterProgressionTypes(ComponentRegistry& registry);

}  // namespace rh
