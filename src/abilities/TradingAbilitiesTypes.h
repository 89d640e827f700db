#pragma once

namespace rh {

class ComponentRegistry;

/// The pre-roll, pre-token-select and resource-choice abilities, their contents, and the
/// trading contents.
void RegisterTradingAbilitiesTypes(ComponentRegistry& registry);

}  // namespace rh
