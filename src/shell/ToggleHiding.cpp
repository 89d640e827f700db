/*
 * Keeps two sets of scene objects in step with a toggle, listening to it from Start until
 * OnDestroy.
 */
#include "shell/ToggleHiding.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace rh {

void ToggleHiding::Start() {
    toggle_ = GetComponent<Toggle>();
    if (!toggle_) return;
    listener_ = toggle_->OnValueChanged.AddListener([this](const ActionArgs&) { Apply(toggle_->IsOn()); });
    // The listener hears only later changes, so the present state is applied once here.
    Apply(toggle_->IsOn());
}

void ToggleHiding::OnDestroy() {
    // The toggle may be destroyed first, and then its listener list is not touched.
    if (toggle_ && listener_ >= 0 && !toggle_->IsDestroyed()) toggle_->OnValueChanged.RemoveListener(listener_);
}

// An object in both lists ends up following visibleIfOff, which is applied last.
void ToggleHiding::Apply(bool isOn) {
    for (SceneObject* o : visibleIfOn)
        if (o) o->SetActive(isOn);
    for (SceneObject* o : visibleIfOff)
        if (o) o->SetActive(!isOn);
}

}  // namespace rh
