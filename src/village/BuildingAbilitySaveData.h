#pragma once

#include <memory>

namespace rh {

/// The base of every building ability's save record: empty. A building's record holds one
/// entry per ability component (an empty pointer for an ability that saves nothing); the game
/// save stores each entry with its concrete type. The records of the abilities derive from it
/// (abilities/), each declaring its own kTypeName and Clone.
struct BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "BuildingAbilitySaveData";

    virtual ~BuildingAbilitySaveData() = default;
    /// A copy of the same concrete type (building records copy like the other save records).
    virtual std::unique_ptr<BuildingAbilitySaveData> Clone() const {
        return std::make_unique<BuildingAbilitySaveData>(*this);
    }

    template <class V>
    void Fields(V&) {}
};

}  // namespace rh
