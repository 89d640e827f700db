#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileStore.h"

namespace rh {

/// A persistent map of texts (key -> text), kept in one file of the data folder.
///
/// The file is read when the store is opened; changes stay in memory until Flush(), which
/// rewrites the whole file atomically (FileStore), so a crash leaves the last flushed state.
/// The file is a JSON object of strings; keys and values must therefore be valid UTF-8 (Set
/// refuses anything else rather than letting Flush fail or alter the text later).
///
/// A store file that cannot be parsed (or is not an object of strings) is not fatal and not
/// silently dropped: a warning is logged, the file is renamed aside to "<name>.broken" (an
/// older broken file is kept as "<name>.broken.2", ".3", ...) and the store starts empty.
class KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.json";

    /// Opens the store in `folder` (which must exist). Throws StorageError when the file is
    /// there but cannot be read, or a broken file cannot be moved aside: going on empty would
    /// overwrite it at the next flush.
    explicit KeyValueStore(std::filesystem::path folder, std::string fileName = kDefaultFileName);

    /// The text under key, or fallback when there is none.
    std::string Get(std::string_view key, std::string_view fallback = "") const;
    /// Throws std::invalid_argument when key or value is not valid UTF-8.
    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const;
    /// Whether there was an entry to remove.
    bool Delete(std::string_view key);
    /// Every key, in byte order.
    std::vector<std::string> Keys() const;

    /// Writes the whole map to the file. Throws StorageError; the changes stay pending then, so
    /// a later Flush() tries again.
    void Flush();
    /// Whether there are changes not yet flushed.
    bool Dirty() const { return dirty_; }

    const std::filesystem::path& FilePath() const { return path_; }

    /// The store file's text for a map (exposed for the tests of the file format).
    static std::string Encode(const std::map<std::string, std::string, std::less<>>& entries);

private:
    void Load();
    void KeepBrokenFile(const std::string& reason);

    FileStore files_;
    std::string fileName_;
    std::filesystem::path path_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool dirty_ = false;
};

}  // namespace rh
