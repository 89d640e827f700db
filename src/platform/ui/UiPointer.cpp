/*
 * Turns window points tagged with a pointer id into calls on the UI's controls. Down finds the
 * control through UiTree::HitTest and stores references to it and to its canvas. Move and Up look
 * the press up by id and resolve those references again, so a press stays with the control it
 * began on wherever the pointer goes. Hover keeps a reference of its own, apart from the presses.
 */
#include "platform/ui/UiPointer.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace rh {

Selectable* UiPointer::ControlAt(Vec2 screen, Canvas** canvas, Vec2* canvasPoint) const {
    const auto hit = UiTree::HitTest(*engine_, screen);
    if (!hit) return nullptr;
    if (canvas) *canvas = hit->canvas;
    if (canvasPoint) *canvasPoint = hit->canvasPoint;
    // Climbs from the graphic to its ancestors, so a hit on a label inside a button finds the
    // button. A disabled Selectable is passed over and the climb goes on.
    for (SceneObject* o = &hit->graphic->Object(); o; o = o->Parent())
        for (auto* s : o->GetComponents<Selectable>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

Selectable* UiPointer::Resolve(const ObjectRef& ref) {
    SceneObject* o = ref.Get();
    if (!o || !o->ActiveInHierarchy()) return nullptr;
    for (auto* s : o->GetComponents<Selectable>())
        if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

void UiPointer::Down(std::int64_t id, Vec2 screen) {
    // A repeated Down with the same id drops the earlier press without a PointerUp, so an id has
    // at most one entry.
    std::erase_if(presses_, [id](const Press& p) { return p.id == id; });
    Canvas* canvas = nullptr;
    Vec2 point;
    Selectable* control = ControlAt(screen, &canvas, &point);
    if (!control || !control->IsInteractable()) return;
    presses_.push_back({id, control->Object().Ref(), canvas ? canvas->Object().Ref() : ObjectRef{}});
    control->PointerDown(point);
}

void UiPointer::Move(std::int64_t id, Vec2 screen) {
    for (const Press& p : presses_) {
        if (p.id != id) continue;
        Selectable* control = Resolve(p.control);
        SceneObject* canvasObject = p.canvas.Get();
        Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
        if (control && canvas) control->PointerDrag(canvas->ScreenToCanvas(screen));
    }
}

void UiPointer::Up(std::int64_t id, Vec2 screen) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [id](const Press& p) { return p.id == id; });
    if (it == presses_.end()) return;
    // Copied and erased before the control is called: the list no longer holds this press if
    // PointerUp leads back into this object.
    const Press press = *it;
    presses_.erase(it);
    Selectable* control = Resolve(press.control);
    if (!control) return;
    // When the release is over no UI, ControlAt leaves the point as constructed and returns null,
    // so the control is told the press ended outside it.
    Vec2 point;
    Selectable* under = ControlAt(screen, nullptr, &point);
    control->PointerUp(point, under == control);
}

void UiPointer::Hover(Vec2 screen) {
    Selectable* now = ControlAt(screen, nullptr, nullptr);
    Selectable* before = Resolve(hovered_);
    if (now == before) return;
    if (before) before->PointerExit();
    hovered_ = now ? now->Object().Ref() : ObjectRef{};
    if (now) now->PointerEnter();
}

void UiPointer::CancelAll() {
    for (const Press& p : presses_)
        if (Selectable* control = Resolve(p.control)) control->PointerUp({}, false);
    presses_.clear();
}

bool UiPointer::IsOverUi(Engine& engine, Vec2 screen) { return UiTree::HitTest(engine, screen).has_value(); }

}  // namespace rh
