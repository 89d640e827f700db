#pragma once

#include <string>

namespace rh {

/// What an inner box asks of the box that holds it (a construction box, or a building's
/// storage box): whether it may be paid now, and a name for logs and the tutorial.
class IAvailable {
public:
    virtual ~IAvailable() = default;
    virtual bool IsAvailable() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace rh
