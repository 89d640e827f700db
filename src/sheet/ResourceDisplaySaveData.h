#pragma once

#include <cstdint>

namespace rh {

/// The saved part of a resource display, kept inside its owning element's record: the
/// quantity of its container (the resource itself comes from the element's template).
struct ResourceDisplaySaveData {
    static constexpr const char* kTypeName = "ResourceDisplaySaveData";

    std::int32_t Quantity = 0;

    template <class V> void Fields(V& v) { v("Quantity", Quantity); }
};

}  // namespace rh
