/*
 * Walks a canvas depth first, handing frame, alpha and raycast state down from parent to child,
 * and answers hit tests from that same walk. HitTest goes through the canvases from last to first
 * and keeps the last match within one, which is the reverse of drawing order and so yields the
 * topmost graphic. DrawColor works apart from the walk and takes the group alpha from its caller.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Selectable.h"

namespace rh {

namespace {

void WalkObject(SceneObject& object, const UiNode& parent, bool isRoot,
                const std::function<void(const UiNode&)>& visit) {
    if (!object.ActiveInHierarchy()) return;
    // The walk's own root holds a Canvas too, hence the exemption for it.
    if (!isRoot && object.GetComponent<Canvas>()) return;
    // Each object starts from a copy of its parent's node, so siblings do not affect each other,
    // and an object without a RectTransform keeps its parent's frame.
    UiNode node = parent;
    node.object = &object;
    if (!isRoot)
        if (auto* rt = object.GetComponent<RectTransform>()) node.frame = rt->Layout(parent.frame);
    for (auto* group : object.GetComponents<OpacityGroup>()) {
        if (!group->Enabled()) continue;
        // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 gives 0.25. The
        // clamp makes a group set to 2 count as 1.
        node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        node.raycastable = node.raycastable && group->blocksRaycasts;
    }
    visit(node);
    // Index loop: a visitor must not reparent, but children may be added by components.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkObject(*object.Child(i), node, false, visit);
}

}  // namespace

void UiTree::Walk(const Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    UiNode root;
    root.frame = {canvas.CanvasRect(), {1.0f, 1.0f}};
    WalkObject(canvas.Object(), root, true, visit);
}

bool UiTree::IsRaycastTarget(const Graphic& graphic) {
    if (auto* image = dynamic_cast<const Image*>(&graphic)) return image->raycastTarget;
    if (auto* label = dynamic_cast<const Label*>(&graphic)) return label->raycastTarget;
    return false;
}

std::optional<UiHit> UiTree::HitTest(Engine& engine, Vec2 screenPoint) {
    const auto canvases = Canvas::AllCanvases(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Vec2 p = canvas->ScreenToCanvas(screenPoint);
        Graphic* top = nullptr;
        Walk(*canvas, [&](const UiNode& node) {
            if (!node.raycastable || !node.frame.rect.Contains(p)) return;
            // Later matches overwrite earlier ones, so the walk must run to its end. Alpha is not
            // looked at: a fully transparent target still takes the hit.
            for (auto* g : node.object->GetComponents<Graphic>())
                if (g->IsActiveAndEnabled() && IsRaycastTarget(*g)) top = g;
        });
        if (top) return UiHit{top, canvas, p};
    }
    return std::nullopt;
}

Color UiTree::DrawColor(const Graphic& graphic, float groupAlpha) {
    Color c = graphic.color * graphic.stateTint;
    // Only controls on the graphic's own object are searched; a Selectable elsewhere that targets
    // this graphic adds nothing here.
    for (auto* s : graphic.Object().GetComponents<Selectable>())
        if (s->targetGraphic == &graphic && s->Enabled() && s->TintsTargetWhenDrawn())
            c = c * s->StateColor();
    c.a *= groupAlpha;
    return c;
}

}  // namespace rh
