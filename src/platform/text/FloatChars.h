#pragma once

// Floating-point text conversion with std::to_chars / std::from_chars semantics. The wasm
// build's C++ library has only the integer overloads, so there the same contract is met with
// the C library: the shortest %g text that reads back to the same value, and a reader that
// takes exactly the "general" grammar (no leading blanks or '+', no hex, no inf/nan words),
// reports out-of-range values as such and stops at the first character it does not take.

#include <charconv>
#include <system_error>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace rh {

/// The C-library forms, compiled everywhere so they are tested against the standard ones.
namespace portable {

template <class F>
std::to_chars_result FloatToChars(char* first, char* last, F value) {
    static_assert(std::is_floating_point_v<F>);
    char buffer[64];
    int length = 0;
    if (std::isnan(value)) {
        length = std::snprintf(buffer, sizeof buffer, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        length = std::snprintf(buffer, sizeof buffer, "%s", value < 0 ? "-inf" : "inf");
    } else {
        for (int precision = 1; precision <= 17; ++precision) {
            length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
            const double back = std::strtod(buffer, nullptr);
            if (static_cast<F>(back) == value) break;
        }
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = buffer[i];
    return {first + length, std::errc{}};
}

template <class F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
    static_assert(std::is_floating_point_v<F>);
    const char* p = first;
    auto digit = [&](const char* q) { return q < last && *q >= '0' && *q <= '9'; };
    if (p < last && *p == '-') ++p;
    // The words "inf", "infinity" and "nan" in any case, as the standard reader takes them.
    auto word = [&](const char* w) {
        const char* q = p;
        for (; *w; ++w, ++q) {
            if (q == last || (*q | 0x20) != *w) return static_cast<const char*>(nullptr);
        }
        return q;
    };
    if (const char* end = word("infinity") ? word("infinity") : word("inf")) {
        const bool negative = *first == '-';
        value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return {end, std::errc{}};
    }
    if (const char* end = word("nan")) {
        value = std::copysign(std::numeric_limits<F>::quiet_NaN(), *first == '-' ? -1 : 1);
        return {end, std::errc{}};
    }
    const char* mantissa = p;
    while (digit(p)) ++p;
    bool any = p != mantissa;
    if (p < last && *p == '.') {
        ++p;
        const char* fraction = p;
        while (digit(p)) ++p;
        any = any || p != fraction;
    }
    if (!any) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < last && (*e == '+' || *e == '-')) ++e;
        if (digit(e)) {
            while (digit(e)) ++e;
            p = e;
        }
    }
    const std::string text(first, p);
    errno = 0;
    F parsed;
    if constexpr (std::is_same_v<F, float>) {
        parsed = std::strtof(text.c_str(), nullptr);
    } else {
        parsed = static_cast<F>(std::strtod(text.c_str(), nullptr));
    }
    if (errno == ERANGE) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc{}};
}

}  // namespace portable

template <class F>
std::to_chars_result FloatToChars(char* first, char* last, F value) {
#if defined(__EMSCRIPTEN__)
    return portable::FloatToChars(first, last, value);
#else
    return std::to_chars(first, last, value);
#endif
}

template <class F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
#if defined(__EMSCRIPTEN__)
    return portable::FloatFromChars(first, last, value);
#else
    return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

}  // namespace rh
