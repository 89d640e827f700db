#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the engine's own content types (camera, graphic, colliders, and
/// the interface components of RegisterUiTypes). The game registers its own
/// types after these, into the same registry.
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace rh
