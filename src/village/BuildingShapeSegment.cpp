/*
 * Probes the sheet at the segment's world position, tints its picture and carries its local
 * position to and from the save. Nothing is cached between calls, so a probe answers for where the
 * object stands at that moment.
 */
#include "village/BuildingShapeSegment.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ConstructionBox.h"
#include "sheet/ElementColor.h"

namespace rh {

ConstructionBox* BuildingShapeSegment::CollisionTest() const {
    // Only colliders of construction boxes are placed: the rest (inner boxes, cards) are
    // passed over before their outlines cost anything.
    const Collider2D* hit =
        Physics2D::OverlapPointFirst(GetEngine(), Object().WorldPosition().XY(), CollisionLayerMask,
                                     [](const Collider2D& c) { return c.GetComponent<ConstructionBox>() != nullptr; });
    return hit ? hit->GetComponent<ConstructionBox>() : nullptr;
}

void BuildingShapeSegment::Activate(bool isActive) { Object().SetActive(isActive); }

void BuildingShapeSegment::SetColor(bool isEgible, bool isPicked) {
    // Without a marker, or without the colour asset for the current mode, the segment keeps the
    // tint it had.
    if (!ShapeMarker) return;
    if (isPicked) {
        if (PickedColor) ShapeMarker->color = isEgible ? PickedColor->Inactive : PickedColor->Active;
    } else {
        if (UnpickedColor) ShapeMarker->color = UnpickedColor->Color(isEgible);
    }
}

// Local coordinates keep the record independent of where the whole shape is dragged.
BuildingShapeSegmentSaveData BuildingShapeSegment::GenerateSaveData() const {
    const Vec3& p = Object().localPosition;
    BuildingShapeSegmentSaveData data;
    data.Position = {p.x, p.y, p.z};
    return data;
}

void BuildingShapeSegment::Restore(const BuildingShapeSegmentSaveData& data) {
    // Short records are accepted: {2, 3} sets x and y and leaves z as in a fresh Vec3; entries
    // past the third are ignored.
    Vec3 p{};
    if (!data.Position.empty()) p.x = data.Position[0];
    if (data.Position.size() > 1) p.y = data.Position[1];
    if (data.Position.size() > 2) p.z = data.Position[2];
    Object().localPosition = p;
}

}  // namespace rh
