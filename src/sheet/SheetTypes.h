#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the sheet's shared content types: the element libraries and sets, the grid and
/// the elements matrix. Element kinds bind the shared element fields with BindEmpireElement.
void RegisterSheetTypes(ComponentRegistry& registry);

}  // namespace rh
