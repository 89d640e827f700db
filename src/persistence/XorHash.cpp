/*
 * Scrambles text by turning UTF-8 into UTF-16 units, XORing them with a repeating salt and turning
 * the result back into UTF-8. Encoding and decoding both go through Xor, which is its own inverse;
 * the binary and Base64 pairs differ only in how the scrambled bytes are packed. Badly formed
 * input stops at the first conversion with an exception, so no partial text is returned.
 */
#include "persistence/XorHash.h"

#include <stdexcept>

#include "platform/storage/Base64.h"
#include "platform/storage/Utf8.h"

namespace rh {

namespace {

// UTF-8 to UTF-16 units; refuses anything that is not well-formed UTF-8.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // The byte count is an upper bound: a character takes at most as many UTF-16 units as it takes
    // UTF-8 bytes.
    units.reserve(text.size());
    const bool wellFormed = DecodeUtf8(text, [&units](std::uint32_t code) {
        if (code >= 0x10000) {
            // Splits a code above the 16-bit range into two units. For 0x1F600 the remainder is
            // 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    });
    if (!wellFormed) throw std::invalid_argument("the text is not valid UTF-8");
    return units;
}

// Writes the shortest form for the code, from one to four bytes; 0xE9, for instance, becomes 0xC3
// 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 units to UTF-8. The units always come from valid text scrambled with digit units, so
// surrogates arrive in pairs; a lone one cannot occur.
std::string ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t code = units[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end falls through to the throw below.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // The low surrogate has been used up with its partner, so the loop must step over it.
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            throw std::logic_error("XorHash: an unpaired surrogate came out of the scramble");
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

std::string XorHash::Xor(std::string_view text) {
    std::u16string units = ToUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The letter A (0x41) at index 0 meets the digit 5 (0x35) and becomes 0x74, the letter t;
        // at index 8 it meets the same digit again.
        units[i] = static_cast<char16_t>(units[i] ^ static_cast<char16_t>(Salt[i % Salt.size()]));
    }
    return ToUtf8(units);
}

std::vector<std::uint8_t> XorHash::EncodeBin(std::string_view text) {
    const std::string scrambled = Xor(text);
    // A digit that meets itself in the salt gives a zero byte, so the result has to be carried
    // with its length and not as a zero-terminated string.
    return std::vector<std::uint8_t>(scrambled.begin(), scrambled.end());
}

std::string XorHash::DecodeBin(const std::vector<std::uint8_t>& bytes) {
    return Xor(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string XorHash::Encode(std::string_view text) {
    const std::string scrambled = Xor(text);
    return Base64::Encode(std::string_view(scrambled));
}

std::string XorHash::Decode(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(text);
    return DecodeBin(bytes);
}

}  // namespace rh
