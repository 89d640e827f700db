#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rh {

/// Supplies values for the parameters written "{[" name "]}" in translated texts.
class ParameterProvider {
public:
    virtual ~ParameterProvider() = default;
    /// The value of parameter `name` (without the braces), or nothing when this provider
    /// does not know it.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

}  // namespace rh
