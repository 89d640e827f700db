/*
 * Switches toggles and keeps at most one on in a group when they change through SetIsOn or
 * SetGroup. The toggle changes itself through Apply, then the group applies off to the others.
 * Toggle and group point at each other, so whichever is destroyed first clears the other's
 * pointer.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/ToggleGroup.h"

namespace rh {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    // Without allowSwitchOff, pressing the toggle that is on does nothing; it goes off when
    // another turns on, since the group calls Apply directly.
    if (!on && group_ && !group_->allowSwitchOff) return;
    Apply(on, notify);
    // Runs after this toggle's own handlers, which can therefore still find the previous toggle
    // on.
    if (on && group_) group_->TurnedOn(*this, notify);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (SceneObject* mark = checkmark.Get()) mark->SetActive(on);
    if (notify) OnValueChanged.Invoke(ActionArgs{&Object(), {on ? 1.0f : 0.0f}});
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (!group_) return;
    group_->Register(*this);
    // A toggle that joins while on wins over those already there.
    if (isOn_) group_->TurnedOn(*this, true);
}

void Toggle::PointerUp(Vec2 canvasPoint, bool inside) {
    // Read before the base call clears it, so a release without a press here does not switch.
    const bool wasPressed = pressed_;
    Selectable::PointerUp(canvasPoint, inside);
    if (wasPressed && inside && IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (SceneObject* mark = checkmark.Get()) mark->SetActive(isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
    group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Walks a copy, as handlers may change the list. Apply skips the allowSwitchOff rule.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Apply(false, notify);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // A copy: a handler of OnValueChanged may add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != &toggle) t->Apply(false, notify);
}

void ToggleGroup::OnDestroy() {
    // Cleared directly: SetGroup(nullptr) would call Unregister and erase from the list during
    // this loop.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace rh
