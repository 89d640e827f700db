#pragma once

#include <string>

namespace rh {

/// One language of the localisation table: its code ("en", "fr"; also the file name of its
/// table) and its name as its speakers write it ("English", "Français"), for the settings list.
struct Language {
    std::string code;
    std::string name;

    bool operator==(const Language&) const = default;
};

}  // namespace rh
