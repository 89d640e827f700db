/*
 * Finds the JSON files of a content folder and parses them one at a time, turning a file that
 * cannot be opened or parsed into a fault instead of an exception.
 */
#include "platform/content/ContentFiles.h"
#include "platform/json/JsonText.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace rh {

// Only `path` is opened; `file` is the name that faults show.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& path, const std::string& file,
                                              ContentFaults& faults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.push_back({file, "", "cannot be read"});
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseJson(text.str());
    } catch (const nlohmann::json::exception& e) {
        faults.push_back({file, "", std::string("broken JSON: ") + e.what()});
        return std::nullopt;
    }
}

std::vector<std::filesystem::path> ContentJsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    // The error_code overloads keep a missing folder from throwing. If the walk fails midway, it
    // ends with the paths found so far.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rh
