#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "village/BuildingShapeSaveData.h"

namespace rh {

class ConstructionBox;
class ElementColor;
class SpriteRenderer;

/// One cell of a building shape. Over the construction sheet it finds the box under its
/// centre, and it is tinted by whether the shape can be picked up (resting) or whether it
/// lies over a box (dragged).
class BuildingShapeSegment : public Component {
public:
    // --- set in the assets ---------------------------------------------------------------------
    /// The layers of the construction boxes' colliders.
    std::uint32_t CollisionLayerMask = 0xFFFFFFFFu;
    const ElementColor* PickedColor = nullptr;
    const ElementColor* UnpickedColor = nullptr;
    /// The segment's picture.
    SpriteRenderer* ShapeMarker = nullptr;

    /// The construction box whose collider holds the segment's centre, or nullptr. Colliders
    /// of other objects on the same layers (the inner boxes) are passed over.
    ConstructionBox* CollisionTest() const;
    void Activate(bool isActive);
    /// Picked: PickedColor.Inactive when isEgible, else PickedColor.Active. Resting:
    /// UnpickedColor.Active when isEgible, else UnpickedColor.Inactive.
    void SetColor(bool isEgible, bool isPicked);

    BuildingShapeSegmentSaveData GenerateSaveData() const;
    void Restore(const BuildingShapeSegmentSaveData& data);
};

}  // namespace rh
