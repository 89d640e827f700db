/*
 * Encodes and decodes fixed pairs of bytes and text, then checks that malformed padding is refused
 * with std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/storage/Base64.h"

namespace rh {
namespace {

TEST(Base64, StandardAlphabetWithPadding) {
    // The last pair reaches the two symbols beyond letters and digits: FB FF splits into 62, 63
    // and 60, giving '+', '/' and '8'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        const auto decoded = Base64::Decode(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes) << text;
    }
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) {
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace rh
