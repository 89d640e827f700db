#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Component;
class Engine;

namespace detail {
/// The component as a T, or nullptr: dynamic_cast's answer, asked once per concrete component
/// class and T (Component.h).
template <class T> T* ComponentCast(Component* component);
/// Component::Create<T>: a T that knows its class's type slot and whether it has an Update.
template <class T, class... Args> std::unique_ptr<T> CreateComponent(Args&&... args);
}  // namespace detail

/// A node of the scene tree: a name, an active flag, a transform, components and ordered
/// children. A parent owns its children; the engine owns the roots.
///
/// Active in the hierarchy means: active itself, and every ancestor active. Hiding an object
/// disables every component under it (OnDisable); showing it enables them again (OnEnable).
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Engine& GetEngine() const { return *engine_; }
    /// A weak link that goes empty when this object is destroyed (an unset link once it is).
    ObjectRef Ref() const {
        if (destroyed_) return ObjectRef();
        // Made on the first link asked for: most objects are never linked to.
        if (!aliveToken_) aliveToken_ = new detail::AliveToken{const_cast<SceneObject*>(this), 1};
        return ObjectRef(aliveToken_);
    }

    /// Layer for cameras and 2D queries, 0..31. Colliders on layer 2 are ignored by taps.
    int layer = 0;

    // --- activity -------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // --- hierarchy ------------------------------------------------------------------------
    SceneObject* Parent() const { return parent_; }
    /// Moves this object under newParent (nullptr: a root), last among its siblings.
    /// With keepWorldPosition the world position is kept, else the local one.
    /// Refused (with a warning) for a destroyed object or a destroyed new parent.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_.at(index).get(); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// The direct child of that name, or nullptr.
    SceneObject* FindChild(std::string_view name) const;
    /// A path relative to this object: names joined by '/', ".." for the parent, "." for self.
    /// An empty path is this object. nullptr when any step is missing.
    SceneObject* FindByPath(std::string_view path) const;
    /// The next step of a path as FindByPath reads it, taken off its front: a child's name,
    /// ".." or "" / "." (which stay in place). Whatever walks paths of its own uses this, so
    /// that it reads them exactly as FindByPath does.
    static std::string_view TakePathStep(std::string_view& path);
    /// The path from `from` to this object, usable with from->FindByPath.
    std::string RelativePathFrom(const SceneObject& from) const;
    /// The root of the tree this object is in.
    SceneObject& Root();
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // --- transform ------------------------------------------------------------------------
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    Vec3 WorldScale() const;
    /// A point in this object's local space, in world space.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;
    /// The world position, rotation and scale at once (what the four above are read from).
    struct WorldTransform {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
    };
    WorldTransform World() const;
    /// A child's world transform from its parent's: the one step World() takes at each level,
    /// for whoever composes transforms of many objects at once and must get World()'s bits.
    static WorldTransform ComposeChild(const WorldTransform& parent, const SceneObject& child);

    // --- components -----------------------------------------------------------------------
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = detail::CreateComponent<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// Adds a component that was built elsewhere (the component registry's factories).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    /// Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Component;

    SceneObject(Engine& engine, std::string name);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    static bool IsGone(const Component& c);
    /// Makes cache_ current for this object, its parent's first (see WorldCache).
    void RefreshWorld() const;
    void Attach(std::unique_ptr<Component> component);
    /// Recomputes active-in-hierarchy from the parent and calls the life-cycle hooks.
    void RefreshActive();
    /// RefreshActive for each child, robust to hooks that change the list of children.
    void RefreshChildren();
    /// Called before any change to children_: each walk of RefreshChildren in progress on
    /// this object takes its copy of the children as they were (see ChildWalk).
    void ChildrenChanging();
    /// Appends child (already pointing here as its parent) last among the children.
    void AppendChild(std::unique_ptr<SceneObject> child);
    /// Takes this object out of its parent's (or the engine's) list.
    std::unique_ptr<SceneObject> Detach();
    void MarkDestroyed();
    /// Empties this object's links and gives up its hold on their token.
    void ReleaseToken();

    // What a show or a hide walk reads comes first, in about one cache line.
    Engine* engine_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    /// Shared with this object's links while it is alive (see Ref); this object is one holder.
    mutable detail::AliveToken* aliveToken_ = nullptr;
    /// Its index in its parent's (or the engine's roots') list, kept up to date by every
    /// change of that list; meaningless once the object is detached to be freed.
    std::size_t siblingIndex_ = 0;
    /// Its place in the order its engine made objects in.
    std::uint64_t createdSerial_ = 0;
    /// A RefreshChildren walk of this object's children in progress. It reads children_ in
    /// place while no hook changes the list; the first change hands it a copy of the list as
    /// it was (weak links), which it walks on, skipping children that left or were destroyed.
    /// Walks nest (a hook flips the object back), so they form a list through outer.
    struct ChildWalk {
        ChildWalk* outer = nullptr;
        bool copied = false;
        std::vector<ObjectRef> copy;
    };
    ChildWalk* walks_ = nullptr;
    /// The last world transform worked out for this object, with what it was worked out from:
    /// its local fields' bits and the stamp of its parent's transform (0 for a root). Every
    /// World() checks those against the fields as they are now, from the root down, and works a
    /// level out again only where they differ, so it gives the same bits as working out every
    /// level, without knowing who writes the public fields. A level worked out again to a
    /// different transform gets a new stamp from its engine, which its children then see.
    struct WorldCache {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // 0: never worked out
        WorldTransform world;
    };
    mutable WorldCache cache_;
};

}  // namespace rh

// GetComponent casts through detail::ComponentCast, defined with the component.
#include "platform/scene/Component.h"
