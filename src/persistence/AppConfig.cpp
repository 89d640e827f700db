#include "persistence/AppConfig.h"

#include "platform/scene/Engine.h"

namespace rh {

AppConfig* AppConfig::cached_ = nullptr;

AppConfig::~AppConfig() {
    if (cached_ == this) cached_ = nullptr;
}

const AppConfig& AppConfig::Instance() {
    // A destroyed component lingers until the end of the frame (and one that never awoke gets
    // no OnDestroy call): stop handing it out as soon as it is marked.
    if (cached_ != nullptr && cached_->IsDestroyed()) cached_ = nullptr;
    if (cached_ != nullptr) return *cached_;
    if (Engine::HasCurrent()) {
        if (AppConfig* found = Engine::Current().FindObjectOfType<AppConfig>(true)) {
            cached_ = found;
            return *found;
        }
    }
    // Never attached to an object: only its field values are read.
    static const AppConfig defaults;
    return defaults;
}

}  // namespace rh
