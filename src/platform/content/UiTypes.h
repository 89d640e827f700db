#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the engine's interface and world-drawing components (canvas, rect transform,
/// image, label, button, toggle, toggle group, slider, opacity group, sprite renderer, sound
/// effect) with their fields, under the members' names, and their named actions.
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace rh
