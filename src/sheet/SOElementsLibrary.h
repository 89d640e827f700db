#pragma once

#include <cstdint>
#include <map>

#include "platform/assets/Asset.h"

namespace rh {

/// Configuration assets by a small integer key (configuration asset): the villages library
/// maps a village set id to that set's BuildingsElementsSet.
class SOElementsLibrary : public Asset {
public:
    std::int32_t Id = 0;
    std::map<std::int32_t, const Asset*> Elements;

    /// The key of the first entry (ascending keys) holding the asset; -1 when none does.
    std::int32_t GetElementId(const Asset* element) const;
    /// The asset under the key; nullptr, with a log warning, when the library holds none.
    const Asset* GetElement(std::int32_t key) const;
};

}  // namespace rh
