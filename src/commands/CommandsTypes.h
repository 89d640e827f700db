#pragma once

namespace rh {

class ComponentRegistry;

/// The commands subsystem's content types: none yet (commands are made by code). The command
/// kinds are stored records, registered by RegisterGameRecordTypes.
void RegisterCommandsTypes(ComponentRegistry& registry);

}  // namespace rh
