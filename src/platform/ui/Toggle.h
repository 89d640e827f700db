#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace rh {

class ToggleGroup;

/// An on/off control. A click flips it (through its group's rules when in one). The object
/// `checkmark`, when set, is shown while on and hidden while off. `OnValueChanged` runs on
/// every change with values {1} for on and {0} for off.
class Toggle : public Selectable {
public:
    ActionList OnValueChanged;
    ObjectRef checkmark;

    bool IsOn() const { return isOn_; }
    /// Sets the state; with `notify`, OnValueChanged runs when it changed. In a group that
    /// does not allow switching off, turning the only toggle that is on off is refused.
    void SetIsOn(bool on, bool notify = true);
    /// Joins a group (nullptr: leaves it). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    void PointerUp(Vec2 canvasPoint, bool inside) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    /// Changes the state without asking the group (the group uses it to turn others off).
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace rh
