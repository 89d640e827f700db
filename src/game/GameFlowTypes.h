#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of the game flow: events, listeners, play modifiers.
void RegisterGameFlowTypes(ComponentRegistry& registry);

}  // namespace rh
