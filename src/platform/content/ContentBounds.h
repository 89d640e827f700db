#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/LoadContext.h"

namespace rh {

/// Upper bounds of what content may ask for wherever a value sizes an allocation or a loop.
/// They are far above what any set of the game needs and far below what exhausts memory or
/// stalls a frame; a value outside them is a content fault, never an abort.
namespace content_bounds {
/// Columns or rows of a grid of cells (the sheet, a village, a shape's grid).
inline constexpr std::int32_t kGridSide = 32;
/// Dice of one kind rolled at once, and tokens on the table or to choose.
inline constexpr std::int32_t kDice = 12;
inline constexpr std::int32_t kTokens = 12;
inline constexpr std::int32_t kRounds = 100;
/// Units of one resource or peons handed out at once (each unit may animate on its own).
inline constexpr std::int32_t kQuantity = 99;
inline constexpr std::int32_t kTiers = 16;
inline constexpr std::int32_t kVillages = 64;
/// Items of one list on screen (a grid layout's columns, a selector's picks).
inline constexpr std::int32_t kListItems = 64;
/// Font size in canvas units (the canvas is 1080 x 1920).
inline constexpr float kFontSize = 512.0f;
}  // namespace content_bounds

/// Reads an integer in [min, max]; otherwise reports a fault at `path` and returns false.
bool ReadBoundedInt(const nlohmann::json& j, std::int64_t min, std::int64_t max, const LoadContext& ctx,
                    const std::string& path, std::int64_t& out);
/// Reads a finite number in [min, max]; otherwise reports a fault at `path` and returns false.
bool ReadBoundedFloat(const nlohmann::json& j, double min, double max, const LoadContext& ctx,
                      const std::string& path, double& out);
/// Reads an array of [minCount, maxCount] integers, each in [min, max]. All or nothing: on any
/// fault `out` is left as it was.
bool ReadBoundedInts(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, std::int64_t min,
                     std::int64_t max, const LoadContext& ctx, const std::string& path,
                     std::vector<std::int64_t>& out);

/// A field loader (for TypeBinder::Loader) of a numeric member that keeps to [min, max]:
///   .Loader("RoundsTotal", BoundedField(&GamePlayController::RoundsTotal, 1, content_bounds::kRounds))
/// A value out of range is a fault and leaves the member as it was.
template <class M, class C>
auto BoundedField(M C::*member, M min, M max) {
    static_assert(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>);
    return [member, min, max](auto& object, const nlohmann::json& j, const LoadContext& ctx,
                              const std::string& path) {
        if constexpr (std::is_integral_v<M>) {
            std::int64_t v = 0;
            if (ReadBoundedInt(j, min, max, ctx, path, v))
                static_cast<C&>(object).*member = static_cast<M>(v);
        } else {
            double v = 0;
            if (ReadBoundedFloat(j, min, max, ctx, path, v))
                static_cast<C&>(object).*member = static_cast<M>(v);
        }
    };
}

/// The same for a list of integers: its length in [minCount, maxCount], each item in [min, max].
template <class M, class C>
auto BoundedListField(std::vector<M> C::*member, std::size_t minCount, std::size_t maxCount, M min, M max) {
    static_assert(std::is_integral_v<M> && !std::is_same_v<M, bool>);
    return [member, minCount, maxCount, min, max](auto& object, const nlohmann::json& j,
                                                  const LoadContext& ctx, const std::string& path) {
        std::vector<std::int64_t> values;
        if (!ReadBoundedInts(j, minCount, maxCount, min, max, ctx, path, values)) return;
        auto& target = static_cast<C&>(object).*member;
        target.assign(values.begin(), values.end());
    };
}

}  // namespace rh
