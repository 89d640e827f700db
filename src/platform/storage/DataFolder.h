#pragma once

#include <filesystem>
#include <string>

namespace rh {

/// The folder that holds everything the game stores: the save, the profile, the key-value
/// store, the log. In order of precedence:
///   1. an explicit override (the executable's --data-dir), used as given;
///   2. $XDG_DATA_HOME/rollhaven, when XDG_DATA_HOME is set to an absolute path (an empty or
///      relative value is ignored, as the base-directory convention asks);
///   3. $HOME/.local/share/rollhaven (HOME, else the account's home directory).
class DataFolder {
public:
    /// Where the folder is, without touching the disk. Throws StorageError when no home
    /// directory can be found and nothing else names a place.
    static std::filesystem::path Locate(const std::string& overridePath = "");

    /// Locate() and create the folder with its parents when it is missing. Throws StorageError
    /// naming the folder and the reason when it cannot be made or is not a folder.
    static std::filesystem::path Open(const std::string& overridePath = "");

    /// The subfolder appended to the XDG and home locations.
    static constexpr const char* kAppFolder = "rollhaven";
};

}  // namespace rh
