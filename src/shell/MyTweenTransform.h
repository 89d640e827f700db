#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/MyTween.h"

namespace rh {

/// A tween of an object's transform (position, scale).
class MyTweenTransform : public MyTween<SceneObject> {
protected:
    static TweenRunner& RunnerFor(SceneObject& target) { return RunnerOf(target.GetEngine()); }
};

}  // namespace rh
