/*
 * Reads numbers from JSON and holds them to a range, reporting a fault at the value's path when
 * the kind, size or count is wrong. The list reader passes each item through the integer reader
 * and hands over its result only when the whole list is good.
 */
#include "platform/content/ContentBounds.h"
#include "platform/json/JsonText.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rh {

namespace {

std::string RangeText(std::int64_t min, std::int64_t max) {
    return std::to_string(min) + ".." + std::to_string(max);
}

// Uses DumpJson, as the found value does in ReadBoundedFloat, so the limits and the value print in
// the same style.
std::string NumberText(double v) {
    std::string s = DumpJson(nlohmann::json(v));
    return s;
}

}  // namespace

bool ReadBoundedInt(const nlohmann::json& j, std::int64_t min, std::int64_t max, const LoadContext& ctx,
                    const std::string& path, std::int64_t& out) {
    // Must come before the is_number_integer test, which is true for unsigned values as well.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        // Compared as unsigned because a cast first could wrap: 18446744073709551615 would become
        // -1 and might pass the range.
        if (v > static_cast<std::uint64_t>(max)) {
            ctx.Fault(path, "must be " + RangeText(min, max) + ", found " + std::to_string(v));
            return false;
        }
        out = static_cast<std::int64_t>(v);
        if (out < min) {
            ctx.Fault(path, "must be " + RangeText(min, max) + ", found " + std::to_string(v));
            return false;
        }
        return true;
    }
    // A number stored as floating point is refused even when it is whole, such as 3.0.
    if (!j.is_number_integer()) {
        ctx.Fault(path, "expected an integer " + RangeText(min, max) + ", found " + JsonKind(j));
        return false;
    }
    const auto v = j.get<std::int64_t>();
    if (v < min || v > max) {
        ctx.Fault(path, "must be " + RangeText(min, max) + ", found " + std::to_string(v));
        return false;
    }
    out = v;
    return true;
}

bool ReadBoundedFloat(const nlohmann::json& j, double min, double max, const LoadContext& ctx,
                      const std::string& path, double& out) {
    if (!j.is_number()) {
        ctx.Fault(path, "expected a number, found " + JsonKind(j));
        return false;
    }
    const double v = j.get<double>();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused.
    if (!(v >= min && v <= max)) {
        ctx.Fault(path, "must be " + NumberText(min) + ".." + NumberText(max) + ", found " + DumpJson(j));
        return false;
    }
    out = v;
    return true;
}

bool ReadBoundedInts(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, std::int64_t min,
                     std::int64_t max, const LoadContext& ctx, const std::string& path,
                     std::vector<std::int64_t>& out) {
    if (!j.is_array()) {
        ctx.Fault(path, "expected an array of integers, found " + JsonKind(j));
        return false;
    }
    if (j.size() < minCount || j.size() > maxCount) {
        // Limits of 2 and 2 read "expected 2 integers"; 1 and 4 read "expected 1..4 integers".
        const std::string count = minCount == maxCount
                                      ? std::to_string(minCount)
                                      : std::to_string(minCount) + ".." + std::to_string(maxCount);
        ctx.Fault(path, "expected " + count + " integers, found " + std::to_string(j.size()));
        return false;
    }
    std::vector<std::int64_t> values(j.size());
    bool ok = true;
    // The read stands left of &&, so it runs even after a failure and each bad item gets its own
    // fault. With a range of 0..50, [1, 99, 200] reports items 1 and 2.
    for (std::size_t i = 0; i < j.size(); ++i)
        ok = ReadBoundedInt(j[i], min, max, ctx, JsonChild(path, i), values[i]) && ok;
    if (ok) out = std::move(values);
    return ok;
}

}  // namespace rh
