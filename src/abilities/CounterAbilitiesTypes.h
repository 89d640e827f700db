#pragma once

namespace rh {

class ComponentRegistry;

/// The abilities that count within a round (harvest, box and spending counters) and the
/// construction discount.
void RegisterCounterAbilitiesTypes(ComponentRegistry& registry);

}  // namespace rh
