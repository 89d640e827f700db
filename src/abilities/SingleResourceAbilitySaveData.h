#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// The record of an ability that holds one chosen resource, saved by the resource asset's name (empty when none is held).
struct SingleResourceAbilitySaveData : BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "SingleResourceAbilitySaveData";

    bool isResourceSelected = false;
    std::string ResourceName;

    std::unique_ptr<BuildingAbilitySaveData> Clone() const override { return std::make_unique<SingleResourceAbilitySaveData>(*this); }

    template <class V>
    void Fields(V& v) {
        v("isResourceSelected", isResourceSelected);
        v("ResourceName", ResourceName);
    }
};

}  // namespace rh
