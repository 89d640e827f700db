/*
 * Finds the construction box under one shape cell, tints the cell and saves its place.
 * GenerateSaveData and Restore are a pair over the local position, written as three numbers in the
 * order x, y, z. The hit test uses the world position instead, since the parent shape may have
 * been moved.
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
    for (Collider2D* c : Physics2D::OverlapPointAll(GetEngine(), Object().WorldPosition().XY(), CollisionLayerMask))
        if (auto* box = c->GetComponent<ConstructionBox>()) return box;
    return nullptr;
}

void BuildingShapeSegment::Activate(bool isActive) { Object().SetActive(isActive); }

void BuildingShapeSegment::SetColor(bool isEgible, bool isPicked) {
    // Without a picture, or without the colour set for its state, the segment keeps its present
    // tint.
    if (!ShapeMarker) return;
    if (isPicked) {
        if (PickedColor) ShapeMarker->color = isEgible ? PickedColor->Inactive : PickedColor->Active;
    } else {
        if (UnpickedColor) ShapeMarker->color = UnpickedColor->Color(isEgible);
    }
}

BuildingShapeSegmentSaveData BuildingShapeSegment::GenerateSaveData() const {
    const Vec3& p = Object().localPosition;
    BuildingShapeSegmentSaveData data;
    data.Position = {p.x, p.y, p.z};
    return data;
}

void BuildingShapeSegment::Restore(const BuildingShapeSegmentSaveData& data) {
    Vec3 p{};
    // Missing coordinates stay 0, so a record of {2, 5} restores to (2, 5, 0).
    if (!data.Position.empty()) p.x = data.Position[0];
    if (data.Position.size() > 1) p.y = data.Position[1];
    if (data.Position.size() > 2) p.z = data.Position[2];
    Object().localPosition = p;
}

}  // namespace rh
