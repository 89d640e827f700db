#pragma once

namespace rh {

class ComponentRegistry;

/// The village's content types: the village, buildings and their boxes, level counters, the
/// exclamation mark, and the building popup with its content base.
void RegisterVillageTypes(ComponentRegistry& registry);

}  // namespace rh
