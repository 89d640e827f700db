#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rh {

/// The part of every sheet element's record that the base element owns. Subclass records
/// derive from it and list these fields first. The eligibility flag is not saved: the first
/// refresh after a restore recomputes it.
struct EmpireElementSaveData {
    static constexpr const char* kTypeName = "EmpireElementSaveData";

    /// Local position x, y, z, in the parent's units; left out when it is the one the
    /// element's template gives (EmpireElement::OnBuilt), which a restore then puts back.
    /// Saves of earlier builds hold it for every element.
    std::optional<std::vector<float>> Position;
    /// Registry id; -1 for an element that was never registered.
    std::int32_t ID = -1;
    std::int32_t UsageCounter = 0;
    std::int32_t UsagePerTurnCounter = 0;
    std::int32_t TemplateId = 0;
    std::int32_t TemplateLibraryId = 0;

    virtual ~EmpireElementSaveData() = default;

    /// Copies the six base fields from another record (subclasses fill their base part so).
    void Set(const EmpireElementSaveData& other) {
        Position = other.Position;
        ID = other.ID;
        UsageCounter = other.UsageCounter;
        UsagePerTurnCounter = other.UsagePerTurnCounter;
        TemplateId = other.TemplateId;
        TemplateLibraryId = other.TemplateLibraryId;
    }

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("ID", ID);
        v("UsageCounter", UsageCounter);
        v("UsagePerTurnCounter", UsagePerTurnCounter);
        v("TemplateId", TemplateId);
        v("TemplateLibraryId", TemplateLibraryId);
    }

    bool operator==(const EmpireElementSaveData& other) const {
        return Position == other.Position && ID == other.ID && UsageCounter == other.UsageCounter &&
               UsagePerTurnCounter == other.UsagePerTurnCounter && TemplateId == other.TemplateId &&
               TemplateLibraryId == other.TemplateLibraryId;
    }
};

}  // namespace rh
