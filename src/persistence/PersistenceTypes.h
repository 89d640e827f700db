#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the content types of persistence: the stored files' configuration.
void RegisterPersistenceTypes(ComponentRegistry& registry);

}  // namespace rh
