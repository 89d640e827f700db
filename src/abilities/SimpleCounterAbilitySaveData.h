#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// The record of the counting abilities: their counter and, for the two that keep one, a second counter (0 for the others).
struct SimpleCounterAbilitySaveData : BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "SimpleCounterAbilitySaveData";

    std::int32_t Counter = 0;
    std::int32_t AdditionalCounter = 0;

    std::unique_ptr<BuildingAbilitySaveData> Clone() const override { return std::make_unique<SimpleCounterAbilitySaveData>(*this); }

    template <class V>
    void Fields(V& v) {
        v("Counter", Counter);
        v("AdditionalCounter", AdditionalCounter);
    }
};

}  // namespace rh
