#include "platform/physics2d/WorldTransformMemo.h"

#include <cstdint>
#include <iterator>

namespace rh {

namespace {
/// Past this many levels the rest of the chain is asked of the scene itself (never in content).
constexpr int kMaxDepth = 64;

std::size_t SlotOf(const SceneObject& object, std::size_t bits) {
    // Fibonacci hashing of the address; the low bits are alignment and carry nothing.
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&object));
    return static_cast<std::size_t>(((a >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}
}  // namespace

Vec3 WorldTransformMemo::WorldScaleOf(const SceneObject& object) {
    // The walk World() makes, keeping the scale only.
    const SceneObject* chain[kMaxDepth];
    std::size_t depth = 0;
    const SceneObject* top = &object;
    for (; top->Parent() && depth < std::size(chain); top = top->Parent()) chain[depth++] = top;
    Vec3 scale = top->Parent() ? WorldScaleOf(*top->Parent()).Scaled(top->localScale) : top->localScale;
    while (depth > 0) scale = scale.Scaled(chain[--depth]->localScale);
    return scale;
}

SceneObject::WorldTransform WorldTransformMemo::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return {object.localPosition, object.localRotation, object.localScale};
    return SceneObject::ComposeChild(Ancestor(*parent, 1), object);
}

SceneObject::WorldTransform WorldTransformMemo::Ancestor(const SceneObject& object, int depth) {
    Slot& slot = slots_[SlotOf(object, kSlotBits)];
    if (slot.object == &object) return slot.world;
    WorldTransform world;
    if (const SceneObject* parent = object.Parent())
        world = depth < kMaxDepth ? SceneObject::ComposeChild(Ancestor(*parent, depth + 1), object) : object.World();
    else
        world = {object.localPosition, object.localRotation, object.localScale};
    slot.object = &object;
    slot.world = world;
    return world;
}

}  // namespace rh
