#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rh {

/// The content names of an enum's values ("Harvest" -> PeonAction::Harvest). Filled once at
/// start-up through ComponentRegistry::Enum; content writes enum fields by these names.
template <class E> struct EnumNames {
    static_assert(std::is_enum_v<E>);
    static std::vector<std::pair<std::string, E>>& Table() {
        static std::vector<std::pair<std::string, E>> table;
        return table;
    }
};

}  // namespace rh
