#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace rh {

/// Where the shipped content is, found from the executable's folder so the program runs from
/// any working directory: "content" beside it (the build tree links it there), else
/// "../share/rollhaven/content" (an install's bin/ and share/).
class ContentLocator {
public:
    /// The folder of the running executable; from argv0 when the system cannot say.
    static std::filesystem::path ExecutableDir(const char* argv0);
    /// The folders tried, in order.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executableDir);
    /// The first candidate that is a folder holding content, or nothing.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& executableDir);
};

}  // namespace rh
