#pragma once

#include <string>
#include <vector>

namespace rh {

/// One fault found while loading content: the file, the JSON path inside it
/// ("/templates/3/components/0/Event") and the reason. Printed as "FILE: PATH: reason".
/// Nothing but --check-content's own checks adds warnings.
struct ContentFault {
    std::string file;
    std::string path;
    std::string reason;
    /// Worth a look but harmless (content nothing uses): listed by --check-content, never
    /// counted as a fault.
    bool warning = false;

    std::string ToString() const { return file + ": " + (path.empty() ? "/" : path) + ": " + reason; }
};

using ContentFaults = std::vector<ContentFault>;

}  // namespace rh
