#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Step.h"

namespace rh {

/// Destroys its object LifeTime seconds (scaled) after it starts.
class MyDestroyAfterTime : public Component {
public:
    float LifeTime = 1.0f;

protected:
    void Start() override;

private:
    Step Run();
};

}  // namespace rh
