#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/storage/StorageError.h"
#include "platform/web/BrowserStorage.h"

namespace rh {

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw StorageError(std::string("Unable to ") + what + " '" + path.string() + "': " + Reason(error), error);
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
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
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

// Tries per write to find a temporary name nobody holds; each is random, so a clash is rare.
constexpr int kPartialAttempts = 16;

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) Fail("open folder", folder, errno);
    if (::fsync(dir.Get()) != 0) Fail("sync folder", folder, errno);
    BrowserStorage::FolderChanged();
}

}  // namespace

std::filesystem::path FileStore::PartialPathFor(const std::filesystem::path& path) {
    // The process id and a counter keep the writers of this run apart; the random part, drawn
    // once per run (a draw costs a system call), keeps a name left by an earlier run that had
    // the same process id from being met again.
    static std::atomic<std::uint64_t> counter{0};
    static const unsigned runTag = std::random_device{}();
    char unique[64];
    std::snprintf(unique, sizeof unique, ".%ld.%llu.%08x", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(counter.fetch_add(1)), runTag);
    std::filesystem::path partial = path;
    partial += unique;
    partial += kPartialSuffix;
    return partial;
}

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
    // A fresh temporary name per write, created exclusively and never through a link: a stale
    // partial file, folder or link left beside the target (a crash, a planted link) is never
    // reused, followed or written into, and so never blocks the save.
    std::filesystem::path partial;
    Descriptor file(-1);
    for (int attempt = 0; attempt < kPartialAttempts; ++attempt) {
        partial = PartialPathFor(path);
        file = Descriptor(OpenRetrying(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (file.Get() >= 0 || errno != EEXIST) break;
    }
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

bool FileStore::RenameNoReplace(std::string_view from, std::string_view to) const {
    const std::filesystem::path source = PathOf(from);
    const std::filesystem::path target = PathOf(to);
#ifdef __EMSCRIPTEN__
    // The browser build's folder is in the page's memory, used by this one thread only: a
    // look then a rename cannot race (and it has neither the flag nor hard links).
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) return false;
    if (::rename(source.c_str(), target.c_str()) != 0) Fail("rename", source, errno);
#else
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        if (error == EEXIST) return false;
        if (error != EINVAL && error != ENOSYS) Fail("rename", source, error);
        // A file system without the flag: a hard link fails on an existing target just the same.
        if (::link(source.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return false;
            Fail("rename", source, errno);
        }
        if (::unlink(source.c_str()) != 0) Fail("rename", source, errno);
    }
#endif
    SyncFolder(folder_);
    return true;
}

}  // namespace rh
