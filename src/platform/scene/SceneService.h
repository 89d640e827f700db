#pragma once

#include "platform/scene/Engine.h"

namespace rh {

/// The one component of type T in this engine's scene, kept in the engine's services: a
/// provider that registered itself, else the first found by a search (inactive objects
/// included), which is then kept there, guarded by its object, until it is destroyed. A
/// component that has never been shown has never run Awake, so it cannot register itself; the
/// search finds it all the same. nullptr when the scene holds none.
template <class T> T* SceneService(Engine& engine) {
    ServiceRegistry& services = engine.Services();
    if (T* known = services.Find<T>(); known && !known->IsDestroyed()) return known;
    T* found = engine.FindObjectOfType<T>(true);
    if (found) services.Provide<T>(found, found->Object().Ref());
    else services.Provide<T>(nullptr);
    return found;
}

}  // namespace rh
