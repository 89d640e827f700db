#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace rh {

class Template;

/// Sheet templates by a small integer key (configuration asset). Elements remember their
/// library's `Id` and their template's key, so a saved sheet can be rebuilt from templates.
class ElementsLibrary : public Asset {
public:
    std::int32_t Id = 0;
    /// The tag the library's templates are authored with; empty by default.
    std::string TemplateTag;
    /// Ascending key order.
    std::map<std::int32_t, const Template*> ElementsTemplates;

    /// The key of the first entry (ascending keys) holding the template; -1 when none does.
    std::int32_t GetElementId(const Template* element) const;
    /// The template under the key; nullptr, with a log warning naming the library and key,
    /// when the library holds none (a save naming a key this content lacks).
    const Template* GetElement(std::int32_t key) const;

    /// The first library in the list whose Id is libraryId, or nullptr.
    static const ElementsLibrary* Find(const std::vector<const ElementsLibrary*>& libraries, std::int32_t libraryId);
};

}  // namespace rh
