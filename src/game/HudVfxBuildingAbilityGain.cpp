/*
 * Shows a text over a building and carries it along with a move tween. Play places the rectangle
 * and records two baselines, Update turns the object's displacement since then into an anchored
 * position, and the move tween's completion destroys the object.
 */
#include "game/HudVfxBuildingAbilityGain.h"

#include <optional>

#include "game/UiPlacement.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyTweenGraphic.h"
#include "shell/MyTweenTransform.h"

namespace rh {

void HudVfxBuildingAbilityGain::Play(Vec3 worldPosition, const std::string& text) {
    if (Label) Label->SetText(text);
    if (auto* rect = GetComponent<RectTransform>()) {
        if (const std::optional<Vec2> point = UiPlacement::WorldToCanvas(worldPosition, Object()))
            rect->anchoredPosition = UiPlacement::AnchoredPositionFor(*rect, *point);
        // Both baselines must be taken before the move tween starts. If the point could not be
        // projected, the rectangle's present position serves.
        placedAt_ = rect->anchoredPosition;
        positionAtPlay_ = Object().localPosition;
        placed_ = true;
    }
    if (!MoveTween || !TweenRunner::Of(GetEngine())) {
        GetEngine().Destroy(Object());
        return;
    }
    ObjectRef self = Object().Ref();
    SceneObject* object = &Object();
    MoveTween->Play(Object(), [self, object] {
        // The reference is tested before the raw pointer is used, as the object may be gone by
        // then.
        if (self) object->GetEngine().Destroy(*object);
    });
    if (PunchTween) PunchTween->Play(Object());
    if (ColorTween && Label) ColorTween->Play(*Label);
}

void HudVfxBuildingAbilityGain::Update() {
    if (!placed_) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vec3 moved = Object().localPosition - positionAtPlay_;
    // Placed at (100, 50) and moved by (0, 30), the rectangle goes to (100, 20).
    rect->anchoredPosition = {placedAt_.x + moved.x, placedAt_.y - moved.y};
}

}  // namespace rh
