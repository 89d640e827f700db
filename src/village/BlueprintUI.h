#pragma once

#include "platform/scene/Component.h"

namespace rh {

class BlueprintUISegment;
class BuildingController;
class BuildingShapeScheme;
class GridLayout;
class Template;

/// The picture of a building's default blueprint in its popup: one cell per column and row of
/// the scheme's bounding box, row by row, each showing whether the scheme holds it.
class BlueprintUI : public Component {
public:
    // --- set in the assets ---------------------------------------------------------------------
    GridLayout* Grid = nullptr;
    const Template* SegmentUITemplate = nullptr;

    /// Draws the Scheme of the building's first BuildingShape (inactive ones included);
    /// nothing without one.
    void Setup(const BuildingController& building);
    /// Replaces the cells with the scheme's; an empty scheme leaves none.
    void BlueprintGenerate(const BuildingShapeScheme& scheme);
    BlueprintUISegment* SpawnSegment(bool isVisible);
};

}  // namespace rh
