#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rh {

/// Whole-file operations on the files of one folder (the data folder).
///
/// Every write replaces the file atomically: the bytes go to a temporary file beside the
/// target, named afresh for each write ("<name>.<pid>.<count>.<random>.partial") and created
/// exclusively without following links, which is flushed and fsynced, then renamed over the
/// target, and the folder is fsynced so that the rename itself survives a power cut. A crash
/// at any instant leaves either the old or the new complete file, never a torn one; at worst a
/// stale ".partial" file stays behind. Nothing already there under a ".partial" name (a file,
/// a folder, a link) is reused or followed, so none of them can block or redirect a write.
///
/// File names are plain names inside the folder: an empty name, ".", "..", a name with a path
/// separator or a NUL, or one ending in the reserved ".partial" suffix is refused with
/// std::invalid_argument, so that no name a caller builds can reach outside the folder.
///
/// Failures of the file system throw StorageError, whose text names the file and the reason.
class FileStore {
public:
    explicit FileStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    /// The full path of a (checked) file name.
    std::filesystem::path PathOf(std::string_view name) const;

    /// Every byte of the file. Throws StorageError when it is missing or unreadable.
    std::vector<std::uint8_t> Read(std::string_view name) const;
    std::string ReadText(std::string_view name) const;

    /// Replaces the file (or creates it) with exactly these bytes, atomically.
    void Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    void WriteText(std::string_view name, std::string_view text) const;

    /// Removes the file; a file that is not there is no error.
    void Delete(std::string_view name) const;

    /// Whether a regular file of this name is in the folder.
    bool Exists(std::string_view name) const;

    /// Renames a file within the folder, replacing `to`.
    void Rename(std::string_view from, std::string_view to) const;
    /// Renames a file within the folder unless something named `to` is already there: false,
    /// and nothing changed, in that case (used to keep broken files aside without losing any).
    bool RenameNoReplace(std::string_view from, std::string_view to) const;

    /// Throws std::invalid_argument unless the name is a plain file name (see above).
    static void CheckName(std::string_view name);

    static constexpr std::string_view kPartialSuffix = ".partial";

    /// The atomic replace itself, for a full path (the folder must exist).
    static void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

private:
    /// A temporary path beside `path` that no earlier write used.
    static std::filesystem::path PartialPathFor(const std::filesystem::path& path);

    std::filesystem::path folder_;
};

}  // namespace rh
