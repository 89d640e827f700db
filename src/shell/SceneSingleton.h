#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

/// The one component of type T in the loaded scene, found by a search (inactive objects
/// included) on first use and cached. The cache holds a weak link to the object, so a
/// destroyed instance is never handed out: the next use searches again. Owners call Clear
/// from OnDestroy so a component destroyed on its own is dropped too.
template <class T> class SceneSingleton {
public:
    T* Get() {
        if (cached_ && ref_.Get() && !cached_->IsDestroyed()) return cached_;
        cached_ = nullptr;
        if (!Engine::HasCurrent()) return nullptr;
        if (T* found = Engine::Current().template FindObjectOfType<T>(true)) Set(found);
        return cached_;
    }
    void Set(T* instance) {
        cached_ = instance;
        ref_ = instance ? instance->Object().Ref() : ObjectRef{};
    }
    void Clear(const T* instance) {
        if (cached_ == instance) Set(nullptr);
    }

private:
    T* cached_ = nullptr;
    ObjectRef ref_;
};

}  // namespace rh
