#include "game/bot/BotShapeDrag.h"

#include <optional>

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics2d/WorldTransformMemo.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ConstructionsController.h"
#include "sheet/Grid2d.h"
#include "sheet/ShapeFitMap.h"
#include "shell/PopupsManager.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"
#include "village/BuildingShapeSegment.h"

namespace rh {

namespace {
/// The bot's finger id, far from the front end's (mouse 0, touches from 1).
constexpr std::int64_t kBotFinger = 9000;
}  // namespace

std::vector<std::vector<BotShapeDrag::Target>> BotShapeDrag::Options(Engine& engine) {
    std::vector<std::vector<Target>> out;
    EmpireController* empire = GamePlayController::Empire(engine);
    ConstructionsController* sheet = empire ? empire->Constructions() : nullptr;
    // Shapes follow fingers in the expansion stage only, and a popup covers the sheet (one
    // coming in too).
    if (!sheet || !sheet->Grid || !empire->IsInteractable() || empire->StageIsDone()) return out;
    if (PopupsManager::ActivePopupIn(engine)) return out;
    // The boxes are read once for every shape, and only once some shape may move (mostly none
    // can: one blueprint a round); with no free box no shape fits anywhere.
    std::optional<ShapeFitMap> fits;
    for (BuildingShapeController* shape : engine.LiveComponents<BuildingShapeController>()) {
        if (!shape->IsEgible() || shape->isLocked || shape->Mode != PreviewMode::Preview) continue;
        if (!shape->Shape || shape->Shape->Segments.empty()) continue;
        if (!fits) fits.emplace(*sheet);
        if (fits->Empty()) break;
        // One scale walk per shape: WorldScaleOf multiplies the local scales from the root
        // down, so a child's scale is its parent's times its own, to the bit.
        const SceneObject* parent = shape->Object().Parent();
        const Vec3 parentScale = parent ? WorldTransformMemo::WorldScaleOf(*parent) : Vec3::One();
        const SceneObject& shapeObject = shape->Shape->Object();
        const Vec3 shapeScale = parent && &shapeObject == &shape->Object()
                                    ? parentScale.Scaled(shapeObject.localScale)
                                    : WorldTransformMemo::WorldScaleOf(shapeObject);
        const ShapeSegments blueprint = shape->Shape->CurrentSegments(shapeScale);
        // The first segment is the first set cell, columns outer and rows inner.
        int fx = -1, fy = -1;
        for (int x = 0; x < kShapeSegmentsSize && fx < 0; ++x)
            for (int y = 0; y < kShapeSegmentsSize && fx < 0; ++y)
                if (blueprint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) fx = x, fy = y;
        if (fx < 0) continue;
        const std::vector<ShapeFitMap::Offset> offsets = fits->Offsets(blueprint);
        if (offsets.empty()) continue;
        // Where the first segment sits, relative to the shape, once it is picked up.
        const Vec3 local = shape->Shape->Segments.front()->Object().localPosition;
        const Vec3 offset{local.x * shape->PickedUpScale.x * parentScale.x, local.y * shape->PickedUpScale.y * parentScale.y,
                          0.0f};
        std::vector<Target> targets;
        targets.reserve(offsets.size());
        for (const ShapeFitMap::Offset& o : offsets) {
            const Vec2 cell = sheet->Grid->GetPosition(o.x + fx, o.y + fy);
            targets.push_back({shape, {cell.x - offset.x, cell.y - offset.y, 0.0f}});
        }
        out.push_back(std::move(targets));
    }
    return out;
}

bool BotShapeDrag::Begin(Engine& engine, const Target& target) {
    if (Active() || !target.shape) return false;
    touch_ = engine.GetSystem<TouchLayer>();
    if (!touch_) return false;
    target_ = target;
    finger_ = kBotFinger;
    step_ = 1;
    return true;
}

bool BotShapeDrag::Advance() {
    if (!Active()) return false;
    const Camera* camera = target_.shape ? Camera::FindFor(target_.shape->Object()) : nullptr;
    if (!camera) {
        step_ = 0;
        return true;
    }
    // Projected anew on each call, so the finger still ends on the world target if the camera has
    // moved since the press.
    const Vec2 to = camera->WorldToScreen(target_.finger);
    if (step_ == 1) {
        start_ = camera->WorldToScreen(target_.shape->Object().WorldPosition());
        touch_->PressDown(finger_, start_);
    } else if (step_ < kHeldFrom) {
        // Two moves on the way: the shape is seen travelling.
        const float t = static_cast<float>(step_ - 1) / static_cast<float>(kHeldFrom - 2);
        touch_->PressMove(finger_, start_ + (to - start_) * t);
    } else if (step_ == kLift) {
        touch_->PressUp(finger_, to);
        step_ = 0;
        return true;
    }
    ++step_;
    return false;
}

}  // namespace rh
