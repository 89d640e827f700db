#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/storage/StorageError.h"
#include "platform/web/BrowserStorage.h"

namespace rh {

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw StorageError(std::string("Unable to ") + what + " '" + path.string() + "': " + Reason(error));
}

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the error, since a failed close can mean lost written data.
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Gives up a write: the partial file goes, the target stays as it was.
[[noreturn]] void Abandon(Descriptor& file, const std::filesystem::path& partial, const char* what,
                          int error) {
    file.Close();
    ::unlink(partial.c_str());
    Fail(what, partial, error);
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) Fail("open folder", folder, errno);
    if (::fsync(dir.Get()) != 0) Fail("sync folder", folder, errno);
    BrowserStorage::FolderChanged();
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

void FileStore::CheckName(std::string_view name) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("Refused file name '" + std::string(name) + "': " + why);
    };
    if (name.empty()) refuse("it is empty");
    if (name == "." || name == "..") refuse("it names a folder");
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
        refuse("it holds a path separator");
    }
    if (name.find('\0') != std::string_view::npos) refuse("it holds a NUL character");
    if (name.size() >= kPartialSuffix.size() &&
        name.substr(name.size() - kPartialSuffix.size()) == kPartialSuffix) {
        refuse("the suffix is reserved for files being written");
    }
}

std::filesystem::path FileStore::PathOf(std::string_view name) const {
    CheckName(name);
    return folder_ / std::filesystem::path(std::string(name));
}

std::vector<std::uint8_t> FileStore::Read(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    Descriptor file(OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) Fail("read", path, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) Fail("read", path, errno);
    if (!S_ISREG(info.st_mode)) Fail("read", path, EISDIR);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    while (true) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("read", path, errno);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::string FileStore::ReadText(std::string_view name) const {
    std::vector<std::uint8_t> bytes = Read(name);
    return std::string(bytes.begin(), bytes.end());
}

void FileStore::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    ReplaceFile(PathOf(name), bytes);
}

void FileStore::WriteText(std::string_view name, std::string_view text) const {
    Write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FileStore::ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path partial = path;
    partial += kPartialSuffix;

    // O_TRUNC reuses a stale partial file left by a crash; O_NOFOLLOW keeps a planted link from
    // redirecting the write.
    Descriptor file(
        OpenRetrying(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (file.Get() < 0) Fail("write", partial, errno);

    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            Abandon(file, partial, "write", errno);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(file.Get()) != 0) Abandon(file, partial, "sync", errno);
    if (int error = file.Close(); error != 0) {
        ::unlink(partial.c_str());
        Fail("write", partial, error);
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(partial.c_str());
        Fail("replace", path, error);
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

void FileStore::Delete(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        Fail("delete", path, errno);
    }
    SyncFolder(folder_);
}

bool FileStore::Exists(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        Fail("look for", path, errno);
    }
    return S_ISREG(info.st_mode);
}

void FileStore::Rename(std::string_view from, std::string_view to) const {
    const std::filesystem::path source = PathOf(from);
    const std::filesystem::path target = PathOf(to);
    if (::rename(source.c_str(), target.c_str()) != 0) Fail("rename", source, errno);
    SyncFolder(folder_);
}

}  // namespace rh
