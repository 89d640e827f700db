#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace rh {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components before children, then the links' token: a component's destructor still
    // finds its object's children, name and links as it always did.
    components_.clear();
    children_.clear();
    ReleaseToken();
}

void ObjectRef::Free(detail::AliveToken* token) { delete token; }

void SceneObject::ReleaseToken() {
    detail::AliveToken* token = std::exchange(aliveToken_, nullptr);
    if (!token) return;
    token->object = nullptr;  // its links read nullptr from now on
    ObjectRef::Release(token);
}

bool SceneObject::IsGone(const Component& c) { return c.destroyed_; }

namespace {

/// A hint that the memory at p is read soon (no effect on what the program does).
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

}  // namespace

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // A walk is bound by waiting for memory: ask early for the components it is about to
    // read and for the list of children it reads after them.
    for (const auto& c : components_) Prefetch(c.get());
    if (!children_.empty()) Prefetch(children_.data());
    if (now) {
        // Index loops: a hook may add components or children, which then handle themselves.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                if (!activeInHierarchy_) return;  // Awake hid the object: it handled the rest
            }
            if (c->enabled_ && !c->destroyed_ && !c->live_) c->SetLive(true);
        }
    } else {
        for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->live_) c->SetLive(false);
        }
    }
    // Children a hook added meanwhile refreshed themselves: none now, no walk.
    if (!children_.empty()) RefreshChildren();
}

void SceneObject::RefreshChildren() {
    // A hook below may destroy or move a child, which shifts the list: walk the children as
    // they were, skipping any that left. Children added meanwhile refreshed themselves. The
    // list is read in place until a hook changes it; only then is a copy of it as it was
    // taken (ChildrenChanging), so a walk without such a hook costs no allocation.
    const bool target = activeInHierarchy_;
    ChildWalk walk;
    walk.outer = walks_;
    walks_ = &walk;
    struct Unlink {
        SceneObject& o;
        ChildWalk& w;
        ~Unlink() { o.walks_ = w.outer; }  // walks nest, so this one is the innermost
    } unlink{*this, walk};
    for (std::size_t i = 0;; ++i) {
        if (activeInHierarchy_ != target) return;  // a hook flipped this object: it handled the rest
        SceneObject* child = nullptr;
        if (!walk.copied) {
            if (i >= children_.size()) return;
            child = children_[i].get();
            // The next child's fields arrive while this one's subtree is walked.
            if (i + 1 < children_.size()) Prefetch(children_[i + 1].get());
            if (child->destroyed_) continue;  // destroyed with an ancestor: its link is gone
        } else {
            if (i >= walk.copy.size()) return;
            child = walk.copy[i].Get();
            if (!child || child->parent_ != this) continue;
        }
        child->RefreshActive();
    }
}

void SceneObject::ChildrenChanging() {
    for (ChildWalk* w = walks_; w; w = w->outer) {
        if (w->copied) continue;
        w->copy.reserve(children_.size());
        for (const auto& child : children_) w->copy.push_back(child->Ref());
        w->copied = true;
    }
}

void SceneObject::AppendChild(std::unique_ptr<SceneObject> child) {
    ChildrenChanging();
    child->siblingIndex_ = children_.size();
    children_.push_back(std::move(child));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) c->SetLive(true);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = engine_->ListOf(parent_);
    const std::size_t at = siblingIndex_;
    if (at >= list.size() || list[at].get() != this) return nullptr;  // already detached
    // Taking an object out keeps the others' order: the engine's sorted lists stay sorted.
    if (parent_) parent_->ChildrenChanging();
    std::unique_ptr<SceneObject> owned = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < list.size(); ++i) list[i]->siblingIndex_ = i;
    siblingIndex_ = 0;
    return owned;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // A destroyed object stays in its tree until it is freed: moved out, it would sit in the
    // scene destroyed and never be freed; a live object moved in would be freed with the tree
    // without its OnDestroy.
    if (destroyed_ || (newParent && newParent->destroyed_)) {
        Log::Warning("SetParent: '" + name_ + "' can't be moved " +
                     (destroyed_ ? "once it is destroyed" : "under the destroyed '" + newParent->name_ + "'"));
        return;
    }
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
        Log::Warning("SetParent: '" + name_ + "' can't be moved under its own descendant '" +
                     newParent->name_ + "'");
        return;
    }
    const Vec3 world = WorldPosition();
    const std::size_t at = siblingIndex_;
    const auto& from = engine_->ListOf(parent_);
    if (at >= from.size() || from[at].get() != this) return;  // not in the tree
    engine_->OrderChanging(*this);
    std::unique_ptr<SceneObject> owned = Detach();
    parent_ = newParent;
    engine_->Append(newParent, std::move(owned));
    if (keepWorldPosition) SetWorldPosition(world);
    RefreshActive();
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& list = engine_->ListOf(parent_);
    // 0 for an object that is no longer in its parent's list (destroyed and detached).
    return siblingIndex_ < list.size() && list[siblingIndex_].get() == this ? siblingIndex_ : 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = engine_->ListOf(parent_);
    const std::size_t from = siblingIndex_;
    if (from >= list.size() || list[from].get() != this) return;  // destroyed and detached
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    engine_->OrderChanging(*this);
    if (parent_) parent_->ChildrenChanging();
    std::unique_ptr<SceneObject> owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    for (std::size_t i = std::min(from, index); i <= std::max(from, index); ++i) list[i]->siblingIndex_ = i;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

std::string_view SceneObject::TakePathStep(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return part;
}

SceneObject* SceneObject::FindByPath(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::string_view part = TakePathStep(path);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
        } else {
            at = at->FindChild(part);
        }
        if (!at) return nullptr;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::RelativePathFrom(const SceneObject& from) const {
    // Climb from `from` until reaching an ancestor of this object, then walk down.
    std::string up;
    const SceneObject* common = &from;
    while (common && !(this == common || IsDescendantOf(*common))) {
        up += up.empty() ? ".." : "/..";
        common = common->parent_;
    }
    std::vector<const std::string*> down;
    for (const SceneObject* o = this; o && o != common; o = o->parent_) down.push_back(&o->name_);
    std::string path = up;
    for (auto it = down.rbegin(); it != down.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path.empty() ? "." : path;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject::WorldTransform SceneObject::World() const {
    RefreshWorld();
    return cache_.world;
}

namespace {

bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

}  // namespace

void SceneObject::RefreshWorld() const {
    // From the root down, each level from its parent's: rotation parent * local, scale parent
    // scaled by local, position parent's + parent's rotation of (local position scaled by the
    // parent's scale). The same operations in the same order as asking each ancestor in turn,
    // so the same bits, in one pass instead of one per ancestor and per question. A level whose
    // local fields and parent's transform are bit for bit those it was last worked out from
    // keeps its transform: the same operations on the same bits give the same bits.
    const SceneObject* chain[64];
    std::size_t depth = 0;
    const SceneObject* top = this;
    for (; depth < std::size(chain); top = top->parent_) {
        chain[depth++] = top;
        if (!top->parent_) break;
    }
    // Past the chain's length (never in content), the rest comes from above the same way.
    const SceneObject* above = chain[depth - 1]->parent_;
    if (above) above->RefreshWorld();
    const WorldTransform* parentWorld = above ? &above->cache_.world : nullptr;
    std::uint64_t parentStamp = above ? above->cache_.stamp : 0;
    while (depth > 0) {
        const SceneObject& o = *chain[--depth];
        WorldCache& c = o.cache_;
        if (c.stamp == 0 || c.parentStamp != parentStamp || !SameBits(c.position, o.localPosition) ||
            !SameBits(c.rotation, o.localRotation) || !SameBits(c.scale, o.localScale)) {
            const WorldTransform t = parentWorld ? ComposeChild(*parentWorld, o)
                                                 : WorldTransform{o.localPosition, o.localRotation, o.localScale};
            const bool same = c.stamp != 0 && SameBits(t.position, c.world.position) &&
                              SameBits(t.rotation, c.world.rotation) && SameBits(t.scale, c.world.scale);
            c.position = o.localPosition;
            c.rotation = o.localRotation;
            c.scale = o.localScale;
            c.parentStamp = parentStamp;
            if (!same) {
                c.world = t;
                c.stamp = ++o.engine_->worldStamp_;
            }
        }
        parentWorld = &c.world;
        parentStamp = c.stamp;
    }
}

SceneObject::WorldTransform SceneObject::ComposeChild(const WorldTransform& parent, const SceneObject& child) {
    return {parent.position + parent.rotation.Rotate(child.localPosition.Scaled(parent.scale)),
            parent.rotation * child.localRotation, parent.scale.Scaled(child.localScale)};
}

Quat SceneObject::WorldRotation() const { return World().rotation; }

Vec3 SceneObject::WorldScale() const { return World().scale; }

Vec3 SceneObject::WorldPosition() const { return World().position; }

Vec3 SceneObject::LocalToWorld(Vec3 local) const {
    const WorldTransform t = World();
    return t.position + t.rotation.Rotate(local.Scaled(t.scale));
}

Vec3 SceneObject::WorldToLocal(Vec3 world) const {
    const WorldTransform t = World();
    const Vec3 rotated = t.rotation.Conjugate().Rotate(world - t.position);
    const Vec3 s = t.scale;
    auto safe = [](float v, float d) { return d != 0.0f ? v / d : 0.0f; };
    return {safe(rotated.x, s.x), safe(rotated.y, s.y), safe(rotated.z, s.z)};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    localPosition = parent_ ? parent_->WorldToLocal(position) : position;
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    ReleaseToken();
    for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace rh
