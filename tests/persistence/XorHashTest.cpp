#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "persistence/XorHash.h"

namespace rh {
namespace {

// Scrambled forms worked out by hand from the format (UTF-16 units XOR the key's digit units),
// so a change of key or of unit handling, which would make old files unreadable, fails here.
TEST(XorHash, ScramblesEachUtf16UnitWithTheKeyAsStored) {
    // '<' ^ '5', 'a' ^ '8', '>' ^ '2', U+00E9 ^ '0', then U+1F600's two surrogates ^ '3', '7'.
    EXPECT_EQ(XorHash::Xor("<a>\xC3\xA9\xF0\x9F\x98\x80"), "\tY\x0C\xC3\x99\xF0\x93\xA8\xB7");
    // Longer than the key: it restarts at unit 8.
    EXPECT_EQ(XorHash::Encode("<ProfileData />"), "CWhAX1VeXVFxWUZRExgP");
    EXPECT_EQ(XorHash::Xor(""), "");
}

TEST(XorHash, TwiceGivesTheTextBack) {
    const std::string texts[] = {
        "",
        "a",
        "exactly8",
        "<ProfileData><Nick>Ada</Nick></ProfileData>",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2 \xE6\x9D\x91",  // 2-, 3- and 4-byte forms
        std::string("digits 58203714 give NULs\0inside", 32),
    };
    for (const std::string& text : texts) {
        const std::string scrambled = XorHash::Xor(text);
        EXPECT_EQ(scrambled.size(), text.size()) << text;
        EXPECT_EQ(XorHash::Xor(scrambled), text) << text;
        EXPECT_EQ(XorHash::DecodeBin(XorHash::EncodeBin(text)), text) << text;
        EXPECT_EQ(XorHash::Decode(XorHash::Encode(text)), text) << text;
    }
}

TEST(XorHash, RefusesBytesThatAreNotUtf8) {
    EXPECT_THROW(XorHash::DecodeBin({0xFF, 0x41}), std::invalid_argument);
    EXPECT_THROW(XorHash::Xor("\xED\xA0\x80"), std::invalid_argument);  // an encoded surrogate
    EXPECT_THROW(XorHash::Decode("not base64!"), std::invalid_argument);
}

}  // namespace
}  // namespace rh
