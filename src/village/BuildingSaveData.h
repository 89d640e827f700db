#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sheet/ResourceDisplaySaveData.h"
#include "sheet/BuildingStorageSaveData.h"
#include "sheet/EmpireElementSaveData.h"
#include "village/BuildingAbilitySaveData.h"
#include "village/BuildingShapeSaveData.h"

namespace rh {

/// A building box: its base part and its resource display's record.
struct BuildingBoxSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "BuildingBoxSaveData";

    ResourceDisplaySaveData ResourceDisplayData;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("ResourceDisplayData", ResourceDisplayData);
    }
};

/// A building in the game save. State is BuildingState's number. Storage is left out for a
/// building without one. Each list holds one record per child of that kind, in child order.
/// Abilities holds one entry per ability component on the building and its children, in
/// component order (an empty entry for an ability that saves nothing), each stored with its
/// concrete type; it is left out when no ability of the building keeps a record.
///
/// Copies clone the ability records, so the record copies like the other save records.
struct BuildingSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "BuildingSaveData";

    std::int32_t State = 0;
    std::int32_t Level = 0;
    std::int32_t LevelsPending = 0;
    std::optional<BuildingStorageSaveData> Storage;
    std::vector<BuildingBoxSaveData> Boxes;
    std::vector<BuildingShapeSaveData> Shapes;
    std::optional<std::vector<std::unique_ptr<BuildingAbilitySaveData>>> Abilities;

    BuildingSaveData() = default;
    BuildingSaveData(const BuildingSaveData& other)
        : EmpireElementSaveData(other),
          State(other.State),
          Level(other.Level),
          LevelsPending(other.LevelsPending),
          Storage(other.Storage),
          Boxes(other.Boxes),
          Shapes(other.Shapes),
          Abilities(CloneAbilities(other.Abilities)) {}
    BuildingSaveData& operator=(const BuildingSaveData& other) {
        if (this != &other) {
            BuildingSaveData copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    BuildingSaveData(BuildingSaveData&&) noexcept = default;
    BuildingSaveData& operator=(BuildingSaveData&&) noexcept = default;
    ~BuildingSaveData() = default;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("State", State);
        v("Level", Level);
        v("LevelsPending", LevelsPending);
        v("Storage", Storage);
        v("Boxes", Boxes);
        v("Shapes", Shapes);
        v("Abilities", Abilities);
    }

private:
    using AbilityRecords = std::vector<std::unique_ptr<BuildingAbilitySaveData>>;
    static std::optional<AbilityRecords> CloneAbilities(const std::optional<AbilityRecords>& records) {
        if (!records) return std::nullopt;
        AbilityRecords copy;
        copy.reserve(records->size());
        for (const auto& r : *records) copy.push_back(r ? r->Clone() : nullptr);
        return copy;
    }
};

}  // namespace rh
