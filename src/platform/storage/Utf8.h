#pragma once

#include <cstdint>
#include <string_view>

namespace rh {

/// Walks well-formed UTF-8, calling onCodePoint with each code point in order; false at the
/// first ill-formed sequence (an overlong form, a surrogate, anything above U+10FFFF, a cut
/// sequence), after the code points before it.
template <class OnCodePoint> bool DecodeUtf8(std::string_view text, OnCodePoint&& onCodePoint) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            onCodePoint(std::uint32_t{c});
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        if (n - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (t & 0x3Fu);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        onCodePoint(code);
        i += length;
    }
    return true;
}

/// Whether the bytes are well-formed UTF-8 (DecodeUtf8). The JSON files refuse anything else,
/// so texts are checked before they are stored.
inline bool IsValidUtf8(std::string_view text) {
    return DecodeUtf8(text, [](std::uint32_t) {});
}

}  // namespace rh
