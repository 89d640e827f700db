#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class Toggle;

/// At most one of its toggles is on. With `allowSwitchOff` off, once one is on a click on it
/// does not turn it off (radio buttons); with it on, all may be off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    bool AnyTogglesOn() const;
    /// The first toggle that is on, or nullptr.
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// A toggle of the group turned on: every other one goes off.
    void TurnedOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace rh
