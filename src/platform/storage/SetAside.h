#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/FileStore.h"

namespace rh {

/// The n-th name a file that could not be read may be kept under: "<name>.broken" for 0, then
/// "<name>.broken.1", ".2", ...
inline std::string SetAsideName(std::string_view name, int n) {
    std::string aside = std::string(name) + ".broken";
    if (n > 0) aside += "." + std::to_string(n);
    return aside;
}

/// Past this many kept files something is wrong with the folder; setting aside then fails
/// rather than searching for ever.
inline constexpr int kSetAsideLimit = 1000;

/// The first set-aside name (SetAsideName) that `taken` does not claim, so that no earlier
/// broken entry is ever replaced (entries of a key-value store, say).
template <class Taken> std::string SetAsideName(std::string_view name, Taken&& taken) {
    for (int n = 0; n < kSetAsideLimit; ++n)
        if (std::string aside = SetAsideName(name, n); !taken(aside)) return aside;
    throw std::runtime_error(std::to_string(kSetAsideLimit) + " broken copies of " + std::string(name) +
                             " are already kept");
}

/// Renames the file to the first free set-aside name in the same folder and returns that name.
/// The rename never replaces a file, so two processes setting aside at once both keep theirs.
/// Throws what FileStore throws, or when kSetAsideLimit copies are already kept.
inline std::string SetAside(const FileStore& files, std::string_view name) {
    for (int n = 0; n < kSetAsideLimit; ++n)
        if (std::string aside = SetAsideName(name, n); files.RenameNoReplace(name, aside)) return aside;
    throw std::runtime_error(std::to_string(kSetAsideLimit) + " broken copies of " + std::string(name) +
                             " are already kept");
}

}  // namespace rh
