#pragma once

#include "platform/scene/Component.h"
#include "progression/ProfileListener.h"

namespace rh {

class Label;

/// The stars the player can spend: "{[star]}" and the count, refreshed when shown and on each
/// profile change while shown. Before the profile exists the label is left as it is.
class ProgressStarsCounter : public Component {
public:
    rh::Label* Counter = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ProfileListener listener_;
};

}  // namespace rh
