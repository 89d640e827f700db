#include "platform/ui/Canvas.h"

#include <algorithm>

namespace rh {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

float Canvas::Scale() const {
    const float sx = referenceResolution.x > 0.0f ? screenSize.x / referenceResolution.x : 1.0f;
    const float sy = referenceResolution.y > 0.0f ? screenSize.y / referenceResolution.y : 1.0f;
    const float s = scaleMode == ScaleMode::MatchHeight ? sy : std::min(sx, sy);
    // A minimised window reports 0 x 0; keep the scale usable so nothing divides by zero.
    return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::Size() const { return screenSize / Scale(); }

void Canvas::OnEnable() { Registry().push_back(this); }
void Canvas::OnDisable() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::AllCanvases() {
    auto list = Registry();
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

}  // namespace rh
