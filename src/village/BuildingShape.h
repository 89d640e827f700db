#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "sheet/ShapeSegments.h"
#include "village/BuildingShapeSaveData.h"

namespace rh {

class BoxCollider2D;
class BuildingShapeScheme;
class BuildingShapeSegment;
class Grid2d;
class Template;

/// The picture of a blueprint: one segment copy per set cell of a 5 x 5 array, laid out on
/// Grid (aligned left and top, with the construction sheet's cell size, so a dragged shape at
/// scale 1 covers exactly the boxes it would take). After each generation the segments are
/// centred on the shape's own position, the pick-up collider (a BoxCollider2D on the same
/// object) covers them, and the shape sits with its bounding box's top-right corner at
/// PositionOffset from its parent (the building card's corner). Positions are world units.
///
/// A shape whose content holds no segment yet generates them from Scheme when it wakes (the
/// run-time form of the authoring button); a restored shape keeps the segments of its record.
class BuildingShape : public Component {
public:
    // --- set in the assets ---------------------------------------------------------------------
    const BuildingShapeScheme* Scheme = nullptr;
    const Template* SegmentTemplate = nullptr;
    Grid2d* Grid = nullptr;
    /// Added to the collider's size, local units.
    Vec2 CollisionSizeDelta;
    /// World units from the parent's position to the top-right corner of the segments'
    /// bounding box (a reference pixel is 0.01).
    Vec2 PositionOffset{1.74f, 1.53f};

    /// The current segments, in generation order.
    std::vector<BuildingShapeSegment*> Segments;

    void Generate(const ShapeSegments& segments);
    void RestoreDefaultShape();
    /// Destroys every segment object at once and empties Segments.
    void SegmentsWipe();
    void Adjust(const ShapeSegments& segments);
    static void CalculateMinMax(int& minX, int& minY, int& maxX, int& maxY, const ShapeSegments& segments,
                                int sizeX = kShapeSegmentsSize, int sizeY = kShapeSegmentsSize);
    /// The authoring tool: generate from Scheme.
    void ButtonGenerate() { RestoreDefaultShape(); }

    /// The blueprint the shape shows now, moved to the array's top-left corner (cell (0, 0) is
    /// the leftmost column and the top row). Read back from the segments' positions, so it is
    /// right after a restore too; all false without segments.
    ShapeSegments CurrentSegments() const;
    /// The same, given the world scale of the shape's object as WorldTransformMemo::WorldScaleOf
    /// gives it: a caller that has its parent's scale already saves the walk to the root.
    ShapeSegments CurrentSegments(const Vec3& worldScale) const;
    /// The same segments moved to the array's top-left corner.
    static ShapeSegments TopLeft(const ShapeSegments& segments);

    /// Collider size and offset, and one record per segment (its local position).
    BuildingShapeSaveData GenerateSaveData() const;
    /// Wipes the segments, makes one per record at its saved local position and puts the
    /// collider back. The base part is the controller's.
    void Restore(const BuildingShapeSaveData& data);

protected:
    void Awake() override;

private:
    BoxCollider2D* Collider() const;
    /// The distance between two cell centres in the shape's local units.
    Vec2 LocalPitch() const;
    /// The same with the shape object's world scale given.
    Vec2 LocalPitch(const Vec3& worldScale) const;
    /// One grid cell in the shape's local units.
    Vec2 CellLocalSize() const;
    /// Centres a bounding box of localSize on the shape's place on its card.
    void PlaceBoundingBox(Vec2 localSize);

    /// Segments were made (generated or restored); the wake-up generation is then skipped.
    bool segmentsMade_ = false;
};

}  // namespace rh
