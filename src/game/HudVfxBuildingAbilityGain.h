#pragma once

#include <string>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;
class MyTweenGraphic;
class MyTweenTransform;

/// The floating text of an ability ("+1 <sprite name=wood>") shown over its building.
///
/// UI elements are placed by their rectangle, not by their transform's position, so the move
/// tween (which animates the object's position) is followed each frame: the rectangle sits
/// where it was placed plus the distance the tween moved the object, in canvas units with y
/// up as in the world.
class HudVfxBuildingAbilityGain : public Component {
public:
    /// Moves the object; the effect destroys itself when it completes.
    const MyTweenTransform* MoveTween = nullptr;
    const MyTweenTransform* PunchTween = nullptr;
    /// Played on the label (a fade out, typically).
    const MyTweenGraphic* ColorTween = nullptr;
    rh::Label* Label = nullptr;

    /// Shows the text over the world position and starts the tweens. Without a move tween
    /// (or a tween runner) the text is removed at once: it would otherwise never leave.
    void Play(Vec3 worldPosition, const std::string& text);

protected:
    void Update() override;

private:
    bool placed_ = false;
    Vec2 placedAt_;
    Vec3 positionAtPlay_;
};

}  // namespace rh
