#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the treasury's content types: the resource asset and the treasury component.
void RegisterTreasuryTypes(ComponentRegistry& registry);

}  // namespace rh
