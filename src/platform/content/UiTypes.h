#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the UI components (canvas, rect transforms, images, labels, buttons, opacity
/// groups) as content types; fields are stored under the members' own names.
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace rh
