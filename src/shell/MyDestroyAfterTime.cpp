/*
 * Starts a coroutine that waits, then destroys the whole object, not just this component.
 */
#include "shell/MyDestroyAfterTime.h"

#include "platform/scene/Engine.h"

namespace rh {

void MyDestroyAfterTime::Start() { StartStep(Run()); }

Step MyDestroyAfterTime::Run() {
    co_await WaitSeconds{LifeTime};
    GetEngine().Destroy(Object());
}

}  // namespace rh
