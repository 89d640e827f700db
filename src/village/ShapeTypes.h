#pragma once

namespace rh {

class ComponentRegistry;

/// The building shapes' content types: BuildingShapeScheme, BuildingShape,
/// BuildingShapeSegment, BuildingShapeController, BlueprintUI, BlueprintUISegment.
void RegisterShapeTypes(ComponentRegistry& registry);

}  // namespace rh
