/*
 * Works out where the program's data lives and, on request, makes sure the folder exists. Locate
 * computes a path from the override, the environment and the account database, and Open creates
 * and checks what Locate returned. Nothing is cached, so a changed environment can change the next
 * answer.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/storage/StorageError.h"

namespace rh {

namespace {

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    // No HOME (a service or a stripped environment): ask the account database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also returns 0, with found left null. The strings of the entry lie
    // in buffer, so pw_dir is copied into the result before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path DataFolder::Locate(const std::string& overridePath) {
    namespace fs = std::filesystem;
    if (!overridePath.empty()) {
        std::error_code ec;
        // A relative override is resolved against the current directory, then tidied as text only,
        // without following links: "a/../b" under /tmp becomes /tmp/b.
        fs::path absolute = fs::absolute(overridePath, ec);
        return ec ? fs::path(overridePath) : absolute.lexically_normal();
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0') {
        fs::path base(xdg);
        if (base.is_absolute()) return base / kAppFolder;
    }
    std::string home = HomeDirectory();
    if (home.empty()) {
        throw StorageError(
            "Unable to find the data folder: neither XDG_DATA_HOME nor a home directory is set");
    }
    return fs::path(home) / ".local" / "share" / kAppFolder;
}

std::filesystem::path DataFolder::Open(const std::string& overridePath) {
    namespace fs = std::filesystem;
    fs::path folder = Locate(overridePath);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        throw StorageError("Unable to create data folder '" + folder.string() + "': " + ec.message());
    }
    if (!fs::is_directory(folder, ec)) {
        throw StorageError("Unable to use data folder '" + folder.string() +
                           "': " + (ec ? ec.message() : std::string("it exists and is not a folder")));
    }
    return folder;
}

}  // namespace rh
