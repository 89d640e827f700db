#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rh {

/// An RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    /// Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional). Nothing on a bad text.
    static std::optional<Color> FromHex(std::string_view text);

    /// The colour as 8-bit channels packed 0xRRGGBBAA.
    std::uint32_t ToRgba8() const;
};

}  // namespace rh
