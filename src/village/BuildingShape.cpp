/*
 * Turns a 5 x 5 cell array into segment objects laid out around the shape's own position, and
 * reads such an array back from where the segments stand. Generate wipes the old segments, makes a
 * copy per set cell and passes the same array to Adjust, which settles the segments' positions,
 * the collider and the shape's place on its card. Restore bypasses that layout and takes positions
 * and collider from a save record. Both set segmentsMade_, so a later wake-up leaves their result
 * alone.
 */
#include "village/BuildingShape.h"

#include <cmath>

#include "platform/content/TemplateLibrary.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/WorldTransformMemo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "sheet/Grid2d.h"
#include "village/BuildingShapeScheme.h"
#include "village/BuildingShapeSegment.h"

namespace rh {

namespace {
// Rounds to the nearest 1/65536, so tiny float differences mostly vanish: 0.1 becomes 6554 /
// 65536, about 0.100006.
float Quantize(float v) { return std::round(v * 65536.0f) / 65536.0f; }
}  // namespace

// Segments made before the wake-up are kept. Otherwise the default generation replaces whatever
// segments the content held; without a Scheme nothing is touched.
void BuildingShape::Awake() {
    if (!segmentsMade_ && Scheme) RestoreDefaultShape();
}

BoxCollider2D* BuildingShape::Collider() const { return GetComponent<BoxCollider2D>(); }

// The bounds are inclusive. With no set cell they come out inverted (minimum 5, maximum 0 at the
// default sizes), so a loop from minimum to maximum does not run.
void BuildingShape::CalculateMinMax(int& minX, int& minY, int& maxX, int& maxY, const ShapeSegments& segments,
                                    int sizeX, int sizeY) {
    minX = sizeX;
    minY = sizeY;
    maxX = maxY = 0;
    for (int x = 0; x < sizeX && x < kShapeSegmentsSize; ++x) {
        for (int y = 0; y < sizeY && y < kShapeSegmentsSize; ++y) {
            if (!segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
}

// Searches the object tree rather than Segments, so segment objects missing from the list go too.
// The shape's own object is spared, and one already destroyed along with a doomed parent is not
// destroyed twice.
void BuildingShape::SegmentsWipe() {
    std::vector<SceneObject*> doomed;
    for (BuildingShapeSegment* s : Object().GetComponentsInChildren<BuildingShapeSegment>(true))
        if (&s->Object() != &Object()) doomed.push_back(&s->Object());
    // Destroy detaches at once, so the copies are gone from the tree before new ones come.
    for (SceneObject* o : doomed)
        if (!o->IsDestroyed()) GetEngine().Destroy(*o);
    Segments.clear();
}

void BuildingShape::Generate(const ShapeSegments& segments) {
    SegmentsWipe();
    // Set even when the array is blank: a blueprint emptied before the wake-up must not be
    // replaced by the Scheme's.
    segmentsMade_ = true;
    if (SegmentTemplate && Grid) {
        for (int x = 0; x < kShapeSegmentsSize; ++x) {
            for (int y = 0; y < kShapeSegmentsSize; ++y) {
                if (!segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
                SceneObject* copy = Instantiate(*SegmentTemplate, &Object());
                if (!copy) continue;
                const Vec2 p = Grid->GetPosition(x, y);
                copy->localRotation = Quat{};
                // A provisional place: Adjust overwrites the local position of each listed
                // segment.
                copy->SetWorldPosition({p.x, p.y, 0.0f});
                if (auto* segment = copy->GetComponent<BuildingShapeSegment>()) Segments.push_back(segment);
            }
        }
    }
    Adjust(segments);
}

void BuildingShape::RestoreDefaultShape() {
    Generate(Scheme ? Scheme->Segments : ShapeSegments{});
}

void BuildingShape::Adjust(const ShapeSegments& segments) {
    BoxCollider2D* collider = Collider();
    if (Segments.empty() || !Grid) {
        // Nothing to pick up: a collider that no finger can hit.
        if (collider) {
            collider->offset = {};
            collider->size = {};
            collider->SetEnabled(false);
        }
        // A blank shape (a blueprint still to be drawn, or one whose drawing was undone) rests
        // where a one-cell shape would, so undoing a drawing puts it back where it stood.
        if (Grid) PlaceBoundingBox(CellLocalSize());
        return;
    }
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    CalculateMinMax(minX, minY, maxX, maxY, segments);
    // Everything is worked out in the shape's local units from the cells alone, never from
    // world positions, and kept on a 1/65536 grid: the same blueprint generated twice,
    // wherever the shape stood, gives the same numbers (and the same save).
    const Vec2 cell = CellLocalSize();
    const Vec2 pitch = LocalPitch();
    // Pitch spans the gaps between cell centres and one cell adds the two outer halves: columns 1
    // to 3 with pitch 0.5 and cell 0.4 give 2 * 0.5 + 0.4 = 1.4.
    const Vec2 localSize{Quantize(static_cast<float>(maxX - minX) * pitch.x + cell.x),
                         Quantize(static_cast<float>(maxY - minY) * pitch.y + cell.y)};
    if (collider) {
        collider->offset = {};
        // The delta changes only the pick-up area; the shape is placed by localSize without it.
        collider->size = {localSize.x + CollisionSizeDelta.x, localSize.y + CollisionSizeDelta.y};
        collider->SetEnabled(true);
    }
    // Cells grow away from the grid's alignment corner; the bounding box is centred on the
    // shape's own position.
    const float d = Grid->AlignH == AlignmentH::Left ? 1.0f : -1.0f;
    // Unless the grid is aligned to the bottom this is -1, so row 0 is the highest and y counts
    // downwards.
    const float e = Grid->AlignV == AlignmentV::Bottom ? 1.0f : -1.0f;
    // Columns 1 to 3 have their middle at 2, so with pitch 0.5 and left alignment they land at
    // -0.5, 0 and 0.5.
    const float midX = static_cast<float>(minX + maxX) * 0.5f;
    const float midY = static_cast<float>(minY + maxY) * 0.5f;
    std::size_t k = 0;
    for (int x = 0; x < kShapeSegmentsSize; ++x) {
        for (int y = 0; y < kShapeSegmentsSize && k < Segments.size(); ++y) {
            if (!segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
            // Segments carry no cell index. The k-th one is matched to the k-th set cell, so this
            // scan must keep Generate's order, x outside and y inside.
            Vec3& local = Segments[k++]->Object().localPosition;
            local = {Quantize((static_cast<float>(x) - midX) * pitch.x * d),
                     Quantize((static_cast<float>(y) - midY) * pitch.y * e), 0.0f};
        }
    }
    PlaceBoundingBox(localSize);
}

// Needs Grid, which Adjust checks before each call. A zero scale leaves the world size undivided.
Vec2 BuildingShape::CellLocalSize() const {
    const Vec3 world = Object().WorldScale();
    const Vec2 cellWorld = Grid->CellSize();
    return {world.x != 0.0f ? cellWorld.x / world.x : cellWorld.x, world.y != 0.0f ? cellWorld.y / world.y : cellWorld.y};
}

// The centre lies half a box left of and below the corner: a 1 x 0.5 box at scale 1 with offset
// (1.74, 1.53) is centred at (1.24, 1.28) from the parent.
void BuildingShape::PlaceBoundingBox(Vec2 localSize) {
    const Vec3 scale = Object().localScale;
    const Vec2 placed{localSize.x * scale.x, localSize.y * scale.y};
    const Vec3 parent = Object().Parent() ? Object().Parent()->WorldPosition() : Vec3{};
    Object().SetWorldPosition(
        {parent.x + PositionOffset.x - placed.x * 0.5f, parent.y + PositionOffset.y - placed.y * 0.5f, parent.z});
}

Vec2 BuildingShape::LocalPitch() const {
    if (!Grid) return {1.0f, 1.0f};
    return LocalPitch(WorldTransformMemo::WorldScaleOf(Object()));
}

// Without a Grid the pitch falls back to 1, so callers still have a usable divisor.
Vec2 BuildingShape::LocalPitch(const Vec3& scale) const {
    if (!Grid) return {1.0f, 1.0f};
    // The bot reads every resting shape's blueprint before each of its moves: the scales come
    // from a scale-only walk, and the shape's grid is mostly on its own object, so one walk
    // serves both.
    const Vec2 world =
        Grid->PitchAt(&Grid->Object() == &Object() ? scale : WorldTransformMemo::WorldScaleOf(Grid->Object()));
    return {scale.x != 0.0f ? world.x / scale.x : world.x, scale.y != 0.0f ? world.y / scale.y : world.y};
}

ShapeSegments BuildingShape::CurrentSegments() const {
    if (Segments.empty()) return ShapeSegments{};
    return CurrentSegments(WorldTransformMemo::WorldScaleOf(Object()));
}

// Columns count from the leftmost segment and rows down from the highest, so only relative
// positions matter: local x of -0.5, 0 and 0.5 at pitch 0.5 give columns 0, 1 and 2. A pitch of
// zero or less gives a blank array.
ShapeSegments BuildingShape::CurrentSegments(const Vec3& worldScale) const {
    ShapeSegments out{};
    if (Segments.empty()) return out;
    const Vec2 pitch = LocalPitch(worldScale);
    if (pitch.x <= 0.0f || pitch.y <= 0.0f) return out;
    float left = Segments.front()->Object().localPosition.x;
    float top = Segments.front()->Object().localPosition.y;
    for (const BuildingShapeSegment* s : Segments) {
        left = std::min(left, s->Object().localPosition.x);
        top = std::max(top, s->Object().localPosition.y);
    }
    for (const BuildingShapeSegment* s : Segments) {
        const Vec3& p = s->Object().localPosition;
        // Rounding to the nearest cell absorbs the small shifts left by Quantize.
        const long x = std::lround((p.x - left) / pitch.x);
        const long y = std::lround((top - p.y) / pitch.y);
        if (x >= 0 && y >= 0 && x < kShapeSegmentsSize && y < kShapeSegmentsSize)
            out[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    }
    return out;
}

// A blank array stays blank, since the inverted bounds skip both loops.
ShapeSegments BuildingShape::TopLeft(const ShapeSegments& segments) {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    CalculateMinMax(minX, minY, maxX, maxY, segments);
    ShapeSegments out{};
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y)
            out[static_cast<std::size_t>(x - minX)][static_cast<std::size_t>(y - minY)] =
                segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    return out;
}

BuildingShapeSaveData BuildingShape::GenerateSaveData() const {
    BuildingShapeSaveData data;
    if (const BoxCollider2D* collider = Collider()) {
        data.collisionSize = {collider->size.x, collider->size.y};
        data.collisionOffset = {collider->offset.x, collider->offset.y};
    }
    for (const BuildingShapeSegment* s : Segments) data.Segments.push_back(s->GenerateSaveData());
    return data;
}

// Needs no Grid, as the positions come from the records. The shape's own position is not set here.
void BuildingShape::Restore(const BuildingShapeSaveData& data) {
    SegmentsWipe();
    segmentsMade_ = true;
    if (SegmentTemplate) {
        for (const BuildingShapeSegmentSaveData& record : data.Segments) {
            SceneObject* copy = Instantiate(*SegmentTemplate, &Object());
            if (!copy) continue;
            copy->localPosition = {};
            copy->localRotation = Quat{};
            auto* segment = copy->GetComponent<BuildingShapeSegment>();
            if (!segment) continue;
            Segments.push_back(segment);
            segment->Restore(record);
        }
    }
    if (BoxCollider2D* collider = Collider()) {
        // A record with fewer than two numbers leaves the collider's present value.
        if (data.collisionSize.size() >= 2) collider->size = {data.collisionSize[0], data.collisionSize[1]};
        if (data.collisionOffset.size() >= 2) collider->offset = {data.collisionOffset[0], data.collisionOffset[1]};
        // The enabled state is not in the record, so it is derived: a shape restored without
        // segments cannot be picked up.
        collider->SetEnabled(!Segments.empty());
    }
}

}  // namespace rh
