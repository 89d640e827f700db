#pragma once

#include <cstdint>
#include <utility>

namespace rh {

class SceneObject;

namespace detail {
/// What an object and its links share: the object while it is alive (nullptr once it is
/// destroyed), and how many hold the block (the object, until it is destroyed, and each link).
/// The last holder frees it. The counts are plain: an object and its links live on its
/// engine's thread, and an engine is used from one thread at a time.
struct AliveToken {
    SceneObject* object;
    std::uint32_t holders;
};
}  // namespace detail

/// A weak link to a scene object: Get() is nullptr once the object is destroyed.
/// Callbacks that outlive a frame (bound actions, timers) hold these, never raw pointers.
/// A link is copied, read and dropped on its object's engine's thread only.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectRef& other) : token_(other.token_) {
        if (token_) ++token_->holders;
    }
    ObjectRef(ObjectRef&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    ObjectRef& operator=(const ObjectRef& other) {
        ObjectRef copy(other);
        std::swap(token_, copy.token_);
        return *this;
    }
    ObjectRef& operator=(ObjectRef&& other) noexcept {
        ObjectRef taken(std::move(other));
        std::swap(token_, taken.token_);
        return *this;
    }
    ~ObjectRef() { Release(token_); }

    SceneObject* Get() const { return token_ ? token_->object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether the object is gone (or there never was one): Get() would be nullptr.
    bool Expired() const { return Get() == nullptr; }
    /// Whether this link was made from an object, alive or not (false for a default link).
    /// Lets holders tell "no owner" from "an owner that is gone".
    bool IsSet() const { return token_ != nullptr; }

private:
    friend class SceneObject;

    /// A new holder of the object's token (SceneObject::Ref).
    explicit ObjectRef(detail::AliveToken* token) : token_(token) { ++token_->holders; }
    static void Release(detail::AliveToken* token) {
        if (token && --token->holders == 0) Free(token);
    }
    /// Out of line (SceneObject.cpp), which also keeps the compiler from reasoning about a
    /// token freed on one path and counted on another it cannot tell apart.
    static void Free(detail::AliveToken* token);

    detail::AliveToken* token_ = nullptr;
};

}  // namespace rh
