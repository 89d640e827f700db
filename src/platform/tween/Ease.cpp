/*
 * Computes easing curves and maps them to and from their names. Evaluate settles the two ends
 * itself and passes what lies between to EvaluateOpen, which works in double with one formula per
 * curve. Out curves are the in curves turned round, 1 - f(1 - t), and in-out curves join two
 * half-size pieces at (0.5, 0.5). The table kNames serves EaseName, ParseEase and AllEases, so a
 * new curve needs both a case in the switch and a row in the table.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rh {

namespace {

constexpr double kPi = std::numbers::pi;

// Overshoot of the back curves: the in-curve dips about 10% below 0.
constexpr double kBack = 1.70158;
// The in-out back curve uses a larger overshoot so each half dips by the same 10%.
constexpr double kBackInOut = kBack * 1.525;

double OutBounce(double t) {
    // Four parabolic arcs of decreasing height; 2.75 is the span of the whole bounce in
    // units of the first arc's half-width, 7.5625 = 2.75^2 makes the first arc reach 1.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        // Moves t to the middle of the second arc, its lowest point at 0.75. At either edge of the
        // arc |t| is 0.5 / 2.75 and 7.5625 * t * t is 0.25, so it meets its neighbours at 1.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InPower(double t, int n) { return std::pow(t, n); }
double OutPower(double t, int n) { return 1.0 - std::pow(1.0 - t, n); }
// The factor 2^(n-1) makes the first half reach 0.5 at t = 0.5. For n = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int n) {
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(-2.0 * t + 2.0, n) / 2.0;
}

// Expects 0 < t < 1; beyond 1, InCirc for one would take the root of a negative number.
double EvaluateOpen(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        // 2^(10(t-1)): 1/1024 at t = 0, so the ends are pinned by the caller.
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            // At t = 0.5 both powers are 2^0 = 1, so either branch gives 0.5.
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        // Elastic: a sine of period 0.3 (in/out) or 0.45 (in-out) under an exponential
        // envelope; the phase puts a zero crossing at the end that meets the target.
        case Ease::InElastic: {
            constexpr double c = 2.0 * kPi / 3.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * c);
        }
        case Ease::OutElastic: {
            constexpr double c = 2.0 * kPi / 3.0;
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * c) + 1.0;
        }
        case Ease::InOutElastic: {
            constexpr double c = 2.0 * kPi / 4.5;
            // At t = 0.5 the sine's argument is (10 - 11.125) * c = -pi/2, so both branches give
            // 0.5 and join without a jump.
            return t < 0.5
                       ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0 + 1.0;
        }
        case Ease::InBack:
            // Equal to t * t * ((kBack + 1) * t - kBack): below 0 until t passes kBack / (kBack +
            // 1), about 0.63, then rising to 1.
            return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr double c = kBackInOut;
            // Runs the in-curve on 2t at half height. At t = 0.5 the bracket is (c + 1) - c = 1,
            // which gives 0.5; from there u runs from -1 to 0 for the second half.
            if (t < 0.5) return (std::pow(2.0 * t, 2) * ((c + 1.0) * 2.0 * t - c)) / 2.0;
            const double u = 2.0 * t - 2.0;
            return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
        }
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Reuses the one bounce for both halves: t = 0.25 takes OutBounce(0.5) = 0.765625 and
            // gives (1 - 0.765625) / 2, about 0.117.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached just for a value outside the enumerators, which then runs linear. With no default
    // case, compilers can warn when a new enumerator is not handled.
    return t;
}

struct Named {
    Ease ease;
    std::string_view name;
};

// Rows follow the order of the enum because AllEases passes this order on. An ease without a row
// would be named "Linear" by EaseName.
constexpr std::array kNames{
    Named{Ease::Linear, "Linear"},
    Named{Ease::InSine, "InSine"},
    Named{Ease::OutSine, "OutSine"},
    Named{Ease::InOutSine, "InOutSine"},
    Named{Ease::InQuad, "InQuad"},
    Named{Ease::OutQuad, "OutQuad"},
    Named{Ease::InOutQuad, "InOutQuad"},
    Named{Ease::InCubic, "InCubic"},
    Named{Ease::OutCubic, "OutCubic"},
    Named{Ease::InOutCubic, "InOutCubic"},
    Named{Ease::InQuart, "InQuart"},
    Named{Ease::OutQuart, "OutQuart"},
    Named{Ease::InOutQuart, "InOutQuart"},
    Named{Ease::InQuint, "InQuint"},
    Named{Ease::OutQuint, "OutQuint"},
    Named{Ease::InOutQuint, "InOutQuint"},
    Named{Ease::InExpo, "InExpo"},
    Named{Ease::OutExpo, "OutExpo"},
    Named{Ease::InOutExpo, "InOutExpo"},
    Named{Ease::InCirc, "InCirc"},
    Named{Ease::OutCirc, "OutCirc"},
    Named{Ease::InOutCirc, "InOutCirc"},
    Named{Ease::InElastic, "InElastic"},
    Named{Ease::OutElastic, "OutElastic"},
    Named{Ease::InOutElastic, "InOutElastic"},
    Named{Ease::InBack, "InBack"},
    Named{Ease::OutBack, "OutBack"},
    Named{Ease::InOutBack, "InOutBack"},
    Named{Ease::InBounce, "InBounce"},
    Named{Ease::OutBounce, "OutBounce"},
    Named{Ease::InOutBounce, "InOutBounce"},
};

constexpr std::array<Ease, kNames.size()> MakeAll() {
    std::array<Ease, kNames.size()> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].ease;
    return all;
}
constexpr auto kAll = MakeAll();

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinned ends: expo and elastic only approach 0 and 1, and float rounding elsewhere
    // must not leave an animation a hair short of its target.
    if (!(t > 0.0f)) return 0.0f;
    // NaN has already left as 0 above: it fails t > 0, which is why that test is written negated.
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(EvaluateOpen(ease, static_cast<double>(t)));
}

std::string_view EaseName(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const Named& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

std::span<const Ease> AllEases() { return kAll; }

}  // namespace rh
