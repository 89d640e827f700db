/*
 * Holds the portable float reader and writer to the behaviour of the standard <charconv>
 * functions. The reader runs beside std::from_chars on the same inputs. The writer is checked by
 * reading its text back with the portable reader, so a fault in either one can fail that test, and
 * its length is measured against std::to_chars.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text/FloatChars.h"

namespace rh {
namespace {

// NaN differs from itself under ==, so two NaNs are matched explicitly. Zero and negative zero
// count as the same here.
template <class F>
bool Same(F a, F b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The C-library forms (the browser build's) must read exactly what the standard reader reads:
// the same value, the same end, the same error.
TEST(FloatCharsTest, PortableReaderMatchesStandardReader) {
    // Many inputs are only partly numbers: "1e" reads as 1 and stops at the e, "0x1p3" reads as 0
    // and stops at the x. A leading plus sign or blank is refused, though the C functions accept
    // both.
    const char* kInputs[] = {"0",      "-0",     "1.5",    "-2.25e3", "1e-7",   ".5",    "5.",
                             "1e",     "1e+",    "3e+2x",  "12abc",   "+1",     " 1",    "inf",
                             "nan",    "-INFINITY", "Infinit", "nanx", "0x1p3",  "-",      ".",       "",       "1e999", "-1e999",
                             "1.0e-2", "7E2",    "00012",  "1..2",    "e5",     "0.1",   "123456789"};
    for (const char* input : kInputs) {
        const std::string text(input);
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // Both start at 42, which no input spells, so a reader that writes a value on invalid
        // input is caught below.
        float expected = 42.0f, actual = 42.0f;
        const auto want = std::from_chars(first, last, expected, std::chars_format::general);
        const auto got = portable::FloatFromChars(first, last, actual);
        SCOPED_TRACE(text);
        EXPECT_EQ(got.ec, want.ec);
        if (want.ec != std::errc::invalid_argument) {
            EXPECT_EQ(got.ptr - first, want.ptr - first);
        }
        // For a float out of range, such as 1e999, the error and the end are compared but not the
        // value.
        if (want.ec == std::errc{}) {
            EXPECT_TRUE(Same(actual, expected)) << actual << " vs " << expected;
        }
        if (want.ec == std::errc::invalid_argument) {
            EXPECT_EQ(actual, 42.0f);
        }
        double expectedD = 0.0, actualD = 0.0;
        EXPECT_EQ(portable::FloatFromChars(first, last, actualD).ec,
                  std::from_chars(first, last, expectedD, std::chars_format::general).ec);
        // Checked even after an error: both start at 0, so a failed read has to leave the same
        // value in each.
        EXPECT_TRUE(Same(actualD, expectedD));
    }
}

// Writing then reading gives back the very value, for floats and doubles of every magnitude.
TEST(FloatCharsTest, PortableWriterRoundTrips) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so the float pass works on
    // a rounded value.
    const double kValues[] = {0.0, -0.0, 0.1, 1.0 / 3.0, -2.5, 1e-30, 6.02214076e23, 123456.789,
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                              std::numeric_limits<float>::max(), 16777217.0,
                              -std::numeric_limits<double>::infinity()};
    for (double v : kValues) {
        char buffer[64];
        const auto d = portable::FloatToChars(buffer, buffer + sizeof buffer, v);
        // ASSERT, because d.ptr marks the end of the text and is used next; the buffer is not read
        // as a terminated string.
        ASSERT_EQ(d.ec, std::errc{});
        // No listed value is 1, so a read that fails and leaves this untouched shows up.
        double backD = 1.0;
        portable::FloatFromChars(buffer, d.ptr, backD);
        EXPECT_EQ(backD, v) << std::string(buffer, d.ptr);
        // -0.0 == 0.0 holds, so the sign needs its own check.
        EXPECT_EQ(std::signbit(backD), std::signbit(v));

        const float f = static_cast<float>(v);
        const auto r = portable::FloatToChars(buffer, buffer + sizeof buffer, f);
        ASSERT_EQ(r.ec, std::errc{});
        float backF = 1.0f;
        portable::FloatFromChars(buffer, r.ptr, backF);
        EXPECT_EQ(backF, f) << std::string(buffer, r.ptr);
        // No longer than the standard's shortest form needs, give or take the exponent's form.
        char shortest[64];
        const auto s = std::to_chars(shortest, shortest + sizeof shortest, f);
        EXPECT_LE(r.ptr - buffer, s.ptr - shortest + 3) << std::string(buffer, r.ptr);
    }
    // 0.125 cannot fit in two characters; the writer must report that and not return a shortened
    // number.
    char tiny[2];
    EXPECT_EQ(portable::FloatToChars(tiny, tiny + sizeof tiny, 0.125).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace rh
