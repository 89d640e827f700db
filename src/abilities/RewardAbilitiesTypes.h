#pragma once

namespace rh {

class ComponentRegistry;

/// The abilities that reward dice results, sheet progress and the game's end.
void RegisterRewardAbilitiesTypes(ComponentRegistry& registry);

}  // namespace rh
