#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rh {

/// The scrambler of the profile file and of named records: it keeps stored texts from casual
/// reading and editing, nothing more (no secrecy, no integrity check).
///
/// Texts are UTF-8 in the program; the scramble works on their UTF-16 units, as the stored
/// format was defined: unit i of the output is unit i of the input XOR unit (i mod 8) of Salt.
/// The key restarts every 8 units; there is no chaining, header or checksum, and applying Xor
/// twice gives the input back. Salt's units are digits (below 0x40), so a unit keeps its UTF-8
/// length and a surrogate stays a surrogate of the same kind: scrambled valid text is valid
/// text of the same byte length.
///
/// Salt is part of the file format: every build must use the same one, or it cannot read the
/// files of earlier builds.
class XorHash {
public:
    static constexpr std::string_view Salt = "58203714";

    /// The scrambled text. Throws std::invalid_argument when text is not valid UTF-8.
    static std::string Xor(std::string_view text);
    /// The UTF-8 bytes of Xor(text).
    static std::vector<std::uint8_t> EncodeBin(std::string_view text);
    /// Xor of the bytes read as UTF-8. Throws std::invalid_argument when they are not UTF-8.
    static std::string DecodeBin(const std::vector<std::uint8_t>& bytes);
    /// Base64 (standard alphabet, padded) of EncodeBin(text).
    static std::string Encode(std::string_view text);
    /// Xor of the Base64-decoded text read as UTF-8. Throws std::invalid_argument on a text that
    /// is not Base64 or does not decode to UTF-8.
    static std::string Decode(std::string_view text);
};

}  // namespace rh
