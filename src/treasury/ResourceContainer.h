#pragma once

#include <cstdint>

#include "shell/ISelectableContent.h"

namespace rh {

class Resource;

/// A quantity of one resource: every cost, reward, die result and stock. Selectors offer the
/// treasury's containers (the export token).
struct ResourceContainer : ISelectableContent {
    const Resource* resource = nullptr;
    std::int32_t Quantity = 0;

    ResourceContainer() = default;
    ResourceContainer(const Resource* r, std::int32_t quantity) : resource(r), Quantity(quantity) {}
    ResourceContainer(const ResourceContainer&) = default;
    ResourceContainer& operator=(const ResourceContainer&) = default;

    bool IsReal() const;

    void Set(const ResourceContainer& other) {
        resource = other.resource;
        Quantity = other.Quantity;
    }
    /// Adds quantity, unless the resource is a placeholder.
    void Gain(std::int32_t quantity);
    /// Removes quantity, unless the resource is a placeholder.
    void Sink(std::int32_t quantity);
    /// Takes quantity from this stock; a shortfall is taken from the joker container (which
    /// may go below zero when the caller did not test first). Returns what this stock gave.
    std::int32_t Sink(std::int32_t quantity, ResourceContainer* joker);
};

}  // namespace rh
