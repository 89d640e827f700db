/*
 * Lays out the direct children that carry a StackElement around the object's world position, on
 * start, on enable or on request. The number of elements picks both a pattern of offsets and one
 * common scale, and child order decides who gets which place.
 */
#include "sheet/StackArranger.h"

#include <algorithm>
#include <array>

#include "platform/scene/SceneObject.h"
#include "sheet/Area2d.h"
#include "sheet/StackElement.h"

namespace rh {

namespace {

struct Offset {
    float dx, dy;
};

/// The offsets of element k among n, in units of ElementsOffset times the area's size.
Offset OffsetOf(std::size_t n, std::size_t k) {
    static constexpr std::array<Offset, 2> two{{{1, 0}, {-1, 0}}};
    static constexpr std::array<Offset, 3> three{{{0, 1}, {-1, -1}, {1, -1}}};
    static constexpr std::array<Offset, 5> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {0, 0}}};
    switch (n) {
        case 2: return two[k];
        case 3: return three[k];
        case 4:
        // Four elements take the corners, and a fifth takes the last entry, the centre.
        case 5: return corners[k];
        // A single element sits at the centre; six or more all land there on top of each other.
        default: return {0, 0};
    }
}

}  // namespace

void StackArranger::Start() {
    if (ArrangeOnStart) ArrangeElements();
}

void StackArranger::OnEnable() {
    if (ArrangeOnEnable) ArrangeElements();
}

void StackArranger::ArrangeElements() {
    if (!Area) return;
    std::vector<StackElement*> elements;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* e = Object().Child(i)->GetComponent<StackElement>()) elements.push_back(e);
    const std::size_t n = elements.size();
    float scale = 0.0f;
    // Scales[0] is for one element, and counts past the end use the last entry: with three scales,
    // five elements use Scales[2].
    if (n > 0 && !Scales.empty()) scale = Scales[std::min(n, Scales.size()) - 1];
    const Vec3 origin = Object().WorldPosition();
    for (std::size_t k = 0; k < n; ++k) {
        const Offset o = OffsetOf(n, k);
        elements[k]->SetWorldPosition(Vec3{origin.x + o.dx * ElementsOffset.x * Area->size.x,
                                           origin.y + o.dy * ElementsOffset.y * Area->size.y, origin.z});
        elements[k]->SetLocalScale(scale);
    }
}

}  // namespace rh
