/*
 * Derives the canvas scale and size from the window size. Enabled canvases join the engine's live
 * list, which is copied and sorted for drawing.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace rh {

float Canvas::Scale() const {
    // With the default reference, a 540 x 1200 window gives 0.5 and 0.625; FitInside takes 0.5, so
    // Size() is 1080 x 2400.
    const float sx = referenceResolution.x > 0.0f ? screenSize.x / referenceResolution.x : 1.0f;
    const float sy = referenceResolution.y > 0.0f ? screenSize.y / referenceResolution.y : 1.0f;
    const float s = scaleMode == ScaleMode::MatchHeight ? sy : std::min(sx, sy);
    // A minimised window reports 0 x 0; keep the scale usable so nothing divides by zero.
    return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::Size() const { return screenSize / Scale(); }

void Canvas::OnEnable() { GetEngine().Live<Canvas>().Join(this); }
void Canvas::OnDisable() { GetEngine().Live<Canvas>().Leave(this); }

std::vector<Canvas*> Canvas::AllCanvases(Engine& engine) {
    std::vector<Canvas*> list = engine.Live<Canvas>().Items();
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

}  // namespace rh
