/*
 * Finds an asset by key with a map search, and a key by asset with a walk over the entries that
 * compares pointers.
 */
#include "sheet/SOElementsLibrary.h"

#include <string>

#include "platform/log/Log.h"

namespace rh {

std::int32_t SOElementsLibrary::GetElementId(const Asset* element) const {
    if (element == nullptr) return -1;
    for (const auto& [key, a] : Elements)
        if (a == element) return key;
    return -1;
}

const Asset* SOElementsLibrary::GetElement(std::int32_t key) const {
    auto found = Elements.find(key);
    // A key stored with a null asset counts as missing, so both cases log the same warning.
    if (found == Elements.end() || found->second == nullptr) {
        Log::Warning("library " + std::to_string(Id) + " has no asset under key " + std::to_string(key));
        return nullptr;
    }
    return found->second;
}

}  // namespace rh
