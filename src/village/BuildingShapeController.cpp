#include "village/BuildingShapeController.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/WorldTransformMemo.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "sheet/ConstructionBox.h"
#include "shell/TouchRelay.h"
#include "shell/TutorialHost.h"
#include "shell/UiSound.h"
#include "treasury/TreasuryController.h"
#include "village/BuildingController.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeScheme.h"
#include "village/BuildingShapeSegment.h"
#include "village/CommandShapeBuild.h"

namespace rh {

void BuildingShapeController::Raise(GameEvent* event, SceneObject* sender) {
    if (event) event->Trigger(sender);
}

void BuildingShapeController::PlaySfx(const std::string& clip) const {
    if (!clip.empty()) PlayUiSound(GetEngine(), clip);
}

void BuildingShapeController::OnEnable() {
    // Replaces the base's tap following: the shape follows every finger on the board.
    isLocked = false;
    fingerSetConnection_ = TouchRelay::Of(GetEngine()).OnFingerSet.Connect([this](const Finger& f) { FingerSet(f); });
}

void BuildingShapeController::OnDisable() {
    TouchRelay::Of(GetEngine()).OnFingerSet.Disconnect(fingerSetConnection_);
    fingerSetConnection_ = 0;
    // A drag cut short (the empire hidden, the game left) leaves nothing on the sheet.
    if (Mode == PreviewMode::Picked) Back();
}

void BuildingShapeController::Start() {
    SnapshotPosition();
    Mode = PreviewMode::Preview;
    StatusRefresh();
}

void BuildingShapeController::StatusRefresh() {
    // A running drag keeps the eligibility it was picked up with.
    if (Mode == PreviewMode::Picked) return;
    const TreasuryController* treasury = EmpireOf(*this).Treasury();
    const bool blueprintUsed = treasury && treasury->BlueprintsUsed() != 0;
    // All three conditions must hold: no blueprint counted as used by the treasury, this shape
    // either multi-use or still unused, and no tutorial lock. Without a treasury the first
    // condition counts as met.
    isEgible_ = !blueprintUsed && (isMultiUse || !IsUsed()) && !isLockedInTutorial();
    RefreshAppearance();
}

void BuildingShapeController::RefreshAppearance() {
    const bool hasSegments = Shape && !Shape->Segments.empty();
    // Points show only where they score: a shape built for a building without building boxes.
    const bool showPoints = Mode == PreviewMode::Preview && ScoresPoints();
    // Two switches work together: the object is active while the shape has segments, and the
    // component is enabled only at rest and when points would score. During a drag the counter is
    // therefore hidden without deactivating its object.
    if (VictoryPointsCounter) {
        VictoryPointsCounter->Object().SetActive(hasSegments);
        VictoryPointsCounter->SetText(std::to_string(VictoryPoints));
        VictoryPointsCounter->SetEnabled(showPoints);
    }
    if (VictoryPointsIcon) {
        VictoryPointsIcon->Object().SetActive(hasSegments);
        VictoryPointsIcon->SetEnabled(showPoints);
    }
    if (!Shape) return;
    for (BuildingShapeSegment* s : Shape->Segments) {
        s->Activate(true);
        s->SetColor(isEgible_ && !isLocked, Mode == PreviewMode::Picked);
    }
}

bool BuildingShapeController::ScoresPoints() const {
    return VictoryPoints > 0 && ParentBuilding && ParentBuilding->IsBuildingInitiallyBuilt();
}

void BuildingShapeController::Lock() {
    isLocked = true;
    RefreshAppearance();
}

void BuildingShapeController::Unlock() {
    isLocked = false;
    RefreshAppearance();
}

void BuildingShapeController::UsageIncrease() {
    if (TreasuryController* treasury = EmpireOf(*this).Treasury()) treasury->BlueprintUse();
    EmpireElement::UsageIncrease();
    if (ParentBuilding) ParentBuilding->LevelPendingUp();
}

void BuildingShapeController::UsageDecrease() {
    // The blueprint count comes back with the command's treasury snapshot.
    EmpireElement::UsageDecrease();
    if (ParentBuilding) ParentBuilding->LevelPendingDown();
}

void BuildingShapeController::FingerSet(const Finger& finger) {
    if (!Shape) return;
    const Camera* camera = Camera::FindFor(Object());
    if (!camera) return;
    const Vec3 point = camera->ScreenToWorld(finger.screenPosition);
    if (Mode == PreviewMode::Picked) {
        MovingDestPosition = {point.x, point.y, 0.0f};
        return;
    }
    if (!isEgible_ || isLocked) return;
    // Picked up by a finger that went down on the shape: one sliding onto it from elsewhere
    // (a drag of another shape over this card) leaves it resting. Every shape hears every
    // finger, so only the shape's own colliders are placed.
    const SceneObject& shape = Shape->Object();
    if (!Physics2D::OverlapPointOn(GetEngine(), shape, point.XY(), Physics2D::kTouchLayers)) return;
    const Vec2 start = camera->ScreenToWorld(finger.startScreenPosition).XY();
    if (!Physics2D::OverlapPointOn(GetEngine(), shape, start, Physics2D::kTouchLayers)) return;
    Pickup();
}

void BuildingShapeController::Pickup() {
    PlaySfx(BlueprintPickSfx);
    Object().localScale = PickedUpScale;
    // Until a finger reports a new point the target is the shape's own place, so the next Update
    // does not send it to the target left over from an earlier drag.
    MovingDestPosition = Object().WorldPosition();
    Mode = PreviewMode::Picked;
    Raise(PickupBlueprintEvent, &Object());
    RefreshAppearance();
}

void BuildingShapeController::Update() {
    if (Mode != PreviewMode::Picked || !Shape) return;
    // A finger forgotten by the touch layer (a popup closing clears them) never lifts.
    if (const auto* touch = GetEngine().GetSystem<TouchLayer>(); touch && touch->Fingers().empty()) {
        Back();
        return;
    }
    // The clear event goes out before SegmentsValidate marks the boxes under the new position;
    // raised afterwards, it would reach boxes that have just been marked.
    Raise(ClearConstructionShapeEvent, &Object());
    Object().SetWorldPosition(MovingDestPosition);
    bool anySegmentCollides = false;
    bool allSegmentsEgible = true;
    const std::vector<ConstructionBox*> boxes = SegmentsValidate(anySegmentCollides, allSegmentsEgible);
    // This needs a second pass: whether all segments are eligible is known only after the last one
    // was tested, and every covered box has to show the same answer.
    for (ConstructionBox* box : boxes) box->ShapeMarkerAllSegmentsEgible = allSegmentsEgible;
    for (BuildingShapeSegment* s : Shape->Segments) s->SetColor(anySegmentCollides, true);

    // With every segment over a box, the shape sits on those boxes: the player sees where it
    // would go. The segments' pitch is the sheet's, so each stays over its box.
    const bool enlarged = std::any_of(boxes.begin(), boxes.end(), [](const ConstructionBox* b) { return b->IsEnlarged; });
    // Equal counts mean that no segment was skipped, so the first box belongs to the first segment
    // and one offset fits the whole shape. With the box at x 2.0, its segment at 1.9 and the
    // object at 1.5, the object moves to 1.6. The empty check protects the front() calls, since a
    // shape without segments would also have equal counts.
    if (!boxes.empty() && boxes.size() == Shape->Segments.size() && !enlarged) {
        const Vec3 box = boxes.front()->Object().WorldPosition();
        const Vec3 segment = Shape->Segments.front()->Object().WorldPosition();
        const Vec3 p = Object().WorldPosition();
        Object().SetWorldPosition({p.x + box.x - segment.x, p.y + box.y - segment.y, p.z});
    }
}

std::vector<ConstructionBox*> BuildingShapeController::SegmentsValidate(bool& anySegmentCollides,
                                                                        bool& allSegmentsEgible) const {
    std::vector<ConstructionBox*> boxes;
    anySegmentCollides = false;
    allSegmentsEgible = true;
    if (!Shape) return boxes;
    const std::vector<BuildingShapeSegment*>& segments = Shape->Segments;
    // Every segment asks for the first construction box, in the engine's collider order, whose
    // collider holds its centre (BuildingShapeSegment::CollisionTest). With more than one
    // segment on the same layers, the boxes' colliders are picked out once and each one's
    // world transform is worked out once for all of them: nothing moves between the tests.
    const bool oneMask = std::all_of(segments.begin(), segments.end(), [&](const BuildingShapeSegment* s) {
        return s->CollisionLayerMask == segments.front()->CollisionLayerMask;
    });
    struct Candidate {
        const Collider2D* collider;
        ConstructionBox* box;
        std::optional<SceneObject::WorldTransform> world;
    };
    std::vector<Candidate> candidates;
    const bool shared = segments.size() > 1 && oneMask;
    if (shared) {
        for (const Collider2D* c : Collider2D::All(GetEngine())) {
            if (!Physics2D::InMask(c->Object().layer, segments.front()->CollisionLayerMask)) continue;
            if (ConstructionBox* box = c->GetComponent<ConstructionBox>())
                candidates.push_back({c, box, std::nullopt});
        }
    }
    WorldTransformMemo memo;
    for (const BuildingShapeSegment* s : segments) {
        ConstructionBox* box = nullptr;
        if (shared) {
            const Vec2 point = s->Object().WorldPosition().XY();
            for (Candidate& c : candidates) {
                if (!c.world) c.world = memo.Of(c.collider->Object());
                if (c.collider->ContainsAt(*c.world, point)) {
                    box = c.box;
                    break;
                }
            }
        } else {
            box = s->CollisionTest();
        }
        if (!box) {
            allSegmentsEgible = false;
            continue;
        }
        boxes.push_back(box);
        box->IsShapeMarkerVisible = true;
        anySegmentCollides = true;
        allSegmentsEgible = allSegmentsEgible && box->IsCrossedOff() && !box->IsShapeBuilt;
    }
    return boxes;
}

void BuildingShapeController::FingerUp() {
    if (Mode == PreviewMode::Picked) BuildTry();
}

void BuildingShapeController::BuildTry() {
    bool anySegmentCollides = false;
    bool allSegmentsEgible = true;
    const std::vector<ConstructionBox*> boxes = SegmentsValidate(anySegmentCollides, allSegmentsEgible);
    // The boxes are collected before this call because it moves the segments back to the card,
    // where the test would no longer find the boxes under the drop. It runs for valid and failed
    // drops alike, so the drag has ended before the command is given.
    Back();
    // A shape without segments covers nothing and builds nothing.
    if (!allSegmentsEgible || boxes.empty()) {
        // The error clip plays when at least one segment lay over a box, as with two of three on
        // the sheet; a drop clear of all boxes gets the plain return clip.
        PlaySfx(anySegmentCollides ? BlueprintErrorSfx : BlueprintBackSfx);
        return;
    }
    PlaySfx(BlueprintBuildSfx);
    std::vector<std::int32_t> ids;
    for (const ConstructionBox* box : boxes) ids.push_back(box->ID());
    EmpireOf(*this).CommandGive(std::make_unique<CommandShapeBuild>(ID(), std::move(ids)));
    TutorialHost::Cue(GetEngine(), PlayCue::ShapeBuilt);
}

void BuildingShapeController::Back() {
    Object().localScale = ScaleDefault;
    Object().SetWorldPosition(PositionDefault);
    Mode = PreviewMode::Preview;
    Raise(DropBlueprintEvent, &Object());
    RefreshAppearance();
    Raise(ClearConstructionShapeEvent, &Object());
}

// Records whatever scale and position the object has now, so it must be called with the shape at
// rest; during a drag it would make the enlarged or moved state the new home.
void BuildingShapeController::SnapshotPosition() {
    ScaleDefault = Object().localScale;
    PositionDefault = Object().WorldPosition();
}

void BuildingShapeController::BlueprintSet(const ShapeSegments& blueprintSegments, bool parentBuildingUsageIncrease) {
    // Generating can move the shape, as its place on the card depends on the bounds of its
    // segments. The snapshot therefore follows it, and the event comes last, when listeners can
    // read the finished blueprint and the parent's new usage.
    if (Shape) Shape->Generate(blueprintSegments);
    SnapshotPosition();
    StatusRefresh();
    if (parentBuildingUsageIncrease && ParentBuilding) ParentBuilding->UsageIncrease();
    Raise(BlueprintChangedEvent, &Object());
}

void BuildingShapeController::BlueprintRestoreDefaultSegments(bool parentBuildingUsageDecrease) {
    if (Shape) Shape->RestoreDefaultShape();
    SnapshotPosition();
    StatusRefresh();
    if (parentBuildingUsageDecrease && ParentBuilding) ParentBuilding->UsageDecrease();
    Raise(BlueprintChangedEvent, &Object());
}

void BuildingShapeController::BlueprintRestoreSegments(const ShapeSegments& blueprintSegments,
                                                       bool parentBuildingUsageDecrease) {
    if (Shape) Shape->Generate(blueprintSegments);
    SnapshotPosition();
    StatusRefresh();
    if (parentBuildingUsageDecrease && ParentBuilding) ParentBuilding->UsageDecrease();
    Raise(BlueprintChangedEvent, &Object());
}

bool BuildingShapeController::IsBlueprintDrawn() const {
    if (!Shape) return false;
    const ShapeSegments scheme = Shape->Scheme ? Shape->Scheme->Segments : ShapeSegments{};
    // Both sides are moved to the top-left corner before comparing, so a scheme with its single
    // segment at (2, 3) equals a shape that shows one segment at (0, 0).
    return BuildingShape::TopLeft(scheme) != Shape->CurrentSegments();
}

ShapeSegments BuildingShapeController::CurrentBlueprint() const {
    return Shape ? Shape->CurrentSegments() : ShapeSegments{};
}

BuildingShapeSaveData BuildingShapeController::GenerateSaveDataShape() const {
    BuildingShapeSaveData data = Shape ? Shape->GenerateSaveData() : BuildingShapeSaveData{};
    data.Set(GenerateSaveData());
    // A shape saved mid-drag is saved at rest: that is where a resumed game shows it.
    if (Mode == PreviewMode::Picked) {
        // PositionDefault is a world position while the record holds one relative to the parent,
        // hence the conversion; without a parent the two are the same. It replaces the dragged
        // position that the base data has just put into the record.
        const Vec3 rest = Object().Parent() ? Object().Parent()->WorldToLocal(PositionDefault) : PositionDefault;
        SavePosition(data, rest);
    }
    return data;
}

void BuildingShapeController::RestoreShape(const BuildingShapeSaveData& data) {
    // Ending the drag first restores the resting scale and tells listeners that the blueprint was
    // dropped. The snapshot at the end then takes the restored place as home.
    if (Mode == PreviewMode::Picked) Back();
    Mode = PreviewMode::Preview;
    Restore(data);
    if (Shape) Shape->Restore(data);
    SnapshotPosition();
}

}  // namespace rh
