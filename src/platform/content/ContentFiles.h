#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/ContentFault.h"

namespace rh {

/// Parses a content file; on a missing file or broken JSON reports a fault and returns nothing.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& path, const std::string& file,
                                              ContentFaults& faults);

/// The *.json files below `folder` (recursively), sorted, so loading order never depends on
/// the file system. Empty when the folder does not exist.
std::vector<std::filesystem::path> ContentJsonFiles(const std::filesystem::path& folder);

}  // namespace rh
