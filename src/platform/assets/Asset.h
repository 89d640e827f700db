#pragma once

#include <string>

namespace rh {

/// A configuration asset: shared, named, loaded from content and alive for the whole run.
/// Saves name assets by `name`, never by pointer or index.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name; }

    std::string name;
};

}  // namespace rh
