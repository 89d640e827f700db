/*
 * Converts hex text to float channels and float channels to a packed integer; a byte read by
 * FromHex comes back unchanged from ToRgba8.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

namespace rh {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint32_t Channel8(float v) {
    // Clamping keeps an out-of-range channel from spilling into its neighbour's bits; 0.5 gives
    // 127.5, rounded to 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int hi = HexDigit(text[i * 2]);
        const int lo = HexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::ToRgba8() const {
    return (Channel8(r) << 24) | (Channel8(g) << 16) | (Channel8(b) << 8) | Channel8(a);
}

}  // namespace rh
