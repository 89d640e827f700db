#include "persistence/AppConfig.h"

#include "platform/scene/SceneService.h"

namespace rh {

const AppConfig& AppConfig::Of(Engine& engine) {
    if (const AppConfig* found = SceneService<AppConfig>(engine)) return *found;
    return Defaults();
}

const AppConfig& AppConfig::Defaults() {
    // Never attached to an object and never changed: only its field values are read.
    static const AppConfig defaults;
    return defaults;
}

void AppConfig::Awake() { GetEngine().Services().Provide<AppConfig>(this, Object().Ref()); }

void AppConfig::OnDestroy() { GetEngine().Services().Withdraw<AppConfig>(this); }

}  // namespace rh
