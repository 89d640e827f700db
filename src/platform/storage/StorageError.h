#pragma once

#include <stdexcept>
#include <string>

namespace rh {

/// A file or folder operation of the stores failed. The text names the file and the operating
/// system's reason; callers above (the save service) turn it into a boolean and a log warning.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rh
