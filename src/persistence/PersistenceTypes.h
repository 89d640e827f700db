#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of persistence: the stored files' configuration and the menu's
/// cloud check and prompt.
void RegisterPersistenceTypes(ComponentRegistry& registry);

}  // namespace rh
