#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of the application shell: touch handlers, tween assets, widgets.
void RegisterShellTypes(ComponentRegistry& registry);

}  // namespace rh
