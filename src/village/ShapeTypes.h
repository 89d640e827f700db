#pragma once

namespace rh {

class ComponentRegistry;
class RecordTypes;

/// The building shapes' content types: BuildingShapeScheme, BuildingShape,
/// BuildingShapeSegment, BuildingShapeController, BlueprintUI, BlueprintUISegment.
void RegisterShapeTypes(ComponentRegistry& registry);
/// CommandShapeBuild and CommandBlueprintSet as save records.
void RegisterShapeCommandRecordTypes(RecordTypes& types);

}  // namespace rh
