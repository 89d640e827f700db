#pragma once

#include <string>
#include <string_view>

#include "platform/storage/FileStore.h"

namespace rh {

/// The name a file that could not be read is kept under: "<name>.broken", or, when that is
/// taken, "<name>.broken.1", ".2", ... so that no earlier broken file is ever replaced.
/// `taken` answers whether a name is in use.
template <class Taken>
std::string SetAsideName(std::string_view name, Taken&& taken) {
    const std::string base = std::string(name) + ".broken";
    std::string aside = base;
    for (int n = 1; taken(aside); ++n) aside = base + "." + std::to_string(n);
    return aside;
}

/// Renames the file to its set-aside name (SetAsideName) in the same folder and returns that
/// name. Throws what FileStore throws.
inline std::string SetAside(const FileStore& files, std::string_view name) {
    const std::string aside = SetAsideName(name, [&](const std::string& n) { return files.Exists(n); });
    files.Rename(name, aside);
    return aside;
}

}  // namespace rh
