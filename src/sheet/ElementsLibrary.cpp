/*
 * Translates between templates and integer keys in both directions and picks a library from a list
 * by its Id.
 */
#include "sheet/ElementsLibrary.h"

#include "platform/log/Log.h"

namespace rh {

std::int32_t ElementsLibrary::GetElementId(const Template* element) const {
    // Tested first, so that a key holding a null template is not returned as a match.
    if (element == nullptr) return -1;
    for (const auto& [key, t] : ElementsTemplates)
        if (t == element) return key;
    return -1;
}

const Template* ElementsLibrary::GetElement(std::int32_t key) const {
    auto found = ElementsTemplates.find(key);
    // A key present with a null template is treated like a missing key.
    if (found == ElementsTemplates.end() || found->second == nullptr) {
        Log::Warning("elements library " + std::to_string(Id) + " has no template under key " + std::to_string(key));
        return nullptr;
    }
    return found->second;
}

const ElementsLibrary* ElementsLibrary::Find(const std::vector<const ElementsLibrary*>& libraries,
                                             std::int32_t libraryId) {
    for (const ElementsLibrary* l : libraries)
        if (l && l->Id == libraryId) return l;
    return nullptr;
}

}  // namespace rh
