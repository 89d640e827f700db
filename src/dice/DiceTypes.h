#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of the dice: die configurations and appearances, the physical
/// die, the preview row and the roller view.
void RegisterDiceTypes(ComponentRegistry& registry);

}  // namespace rh
