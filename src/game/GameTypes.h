#pragma once

namespace rh {

class ComponentRegistry;

/// Registers every component and asset type of the game with the content registry, so
/// templates and scenes can name them. Called once at start-up, after the engine's types.
void RegisterGameTypes(ComponentRegistry& registry);

}  // namespace rh
