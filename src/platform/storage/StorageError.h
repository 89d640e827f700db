#pragma once

#include <stdexcept>
#include <string>

namespace rh {

/// A file or folder operation of the stores failed. The text names the file and the operating
/// system's reason; callers above (the save service) turn it into a boolean and a log warning.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    StorageError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}

    /// The operating system's error number (errno) behind the failure; 0 when there is none.
    int Code() const { return code_; }

private:
    int code_ = 0;
};

}  // namespace rh
