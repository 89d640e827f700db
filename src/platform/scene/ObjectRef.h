#pragma once

#include <memory>

namespace rh {

class SceneObject;

/// A weak link to a scene object: Get() is nullptr once the object is destroyed.
/// Callbacks that outlive a frame (bound actions, timers) hold these, never raw pointers.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::weak_ptr<SceneObject*> token) : token_(std::move(token)) {}

    SceneObject* Get() const {
        auto alive = token_.lock();
        return alive ? *alive : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether the object is gone (or there never was one): Get() would be nullptr, told
    /// without taking a reference.
    bool Expired() const { return token_.expired(); }
    /// Whether this link was made from an object, alive or not (false for a default link).
    /// Lets holders tell "no owner" from "an owner that is gone".
    bool IsSet() const {
        const std::weak_ptr<SceneObject*> empty;
        return token_.owner_before(empty) || empty.owner_before(token_);
    }

private:
    std::weak_ptr<SceneObject*> token_;
};

}  // namespace rh
