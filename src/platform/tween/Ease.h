#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace rh {

/// An easing curve: maps the progress of an animation (0..1 of its duration) to the fraction
/// of the way from its start value to its end value. Back and elastic curves leave 0..1 on
/// the way; every curve gives exactly 0 at 0 and exactly 1 at 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve at progress t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

/// The name content uses for an ease: "Linear", "InSine", "OutQuint", "InOutBounce".
std::string_view EaseName(Ease ease);
/// The ease of that name (exact spelling, as EaseName writes it); nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);
/// Every ease, in declaration order.
std::span<const Ease> AllEases();

}  // namespace rh
