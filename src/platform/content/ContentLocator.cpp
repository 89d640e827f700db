/*
 * Finds the content folder in two steps: the executable's folder comes from the system or argv0,
 * then the first existing directory in a fixed candidate list wins. Filesystem failures become
 * empty results.
 */
#include "platform/content/ContentLocator.h"

namespace rh {

std::filesystem::path ContentLocator::ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    if (!argv0) return std::filesystem::current_path(ec);
    auto path = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::path{} : path.parent_path();
}

std::vector<std::filesystem::path> ContentLocator::Candidates(const std::filesystem::path& executableDir) {
    // With /opt/bin this gives /opt/share/rollhaven/content; the ".." is folded as text, without
    // touching the disk.
    return {executableDir / "content", (executableDir / ".." / "share" / "rollhaven" / "content").lexically_normal()};
}

std::optional<std::filesystem::path> ContentLocator::Find(const std::filesystem::path& executableDir) {
    std::error_code ec;
    for (const auto& candidate : Candidates(executableDir))
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return std::nullopt;
}

}  // namespace rh
