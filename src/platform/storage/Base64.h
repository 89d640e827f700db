#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rh {

/// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Throws std::invalid_argument on a character outside the alphabet, a length that is not
    /// a multiple of 4, or padding anywhere but at the end.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace rh
