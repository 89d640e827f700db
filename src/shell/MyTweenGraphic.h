#pragma once

#include "platform/ui/Graphic.h"
#include "shell/MyTween.h"

namespace rh {

/// A tween of a graphic (image, sprite, label).
class MyTweenGraphic : public MyTween<Graphic> {
protected:
    static TweenRunner& RunnerFor(Graphic& target) { return RunnerOf(target.GetEngine()); }
};

}  // namespace rh
