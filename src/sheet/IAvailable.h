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
    /// Whether this holder is a construction box (its inner boxes pay for Construct, with the
    /// construction discount) rather than a building's storage box. Asked at every refresh of
    /// an inner box, so it is a virtual call rather than a cast.
    virtual bool IsConstructionBox() const { return false; }
};

}  // namespace rh
