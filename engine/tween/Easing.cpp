/*
 * Maps linear progress to eased progress with one closed formula per ease, and converts eases to
 * and from their names. Apply settles both ends before it picks a formula, so the formulas only
 * see t strictly between 0 and 1. The InOut shapes squeeze an In curve into the first half and an
 * Out curve into the second, meeting at 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <iterator>

namespace vex {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual Back overshoot constant: OutBack peaks about 10 % past the end.
constexpr float kBack = 1.70158f;
// InOutBack halves the height of each half-curve, which would halve the overshoot too. The larger
// constant dips about 20 % before halving, so about 10 % remains.
constexpr float kBackInOut = kBack * 1.525f;

// Indexed by the enumerator's value, so the order must match Ease exactly.
constexpr const char* kNames[] = {
    "Linear",       "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",
    "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",
    "InOutQuint",   "InSine",   "OutSine",   "InOutSine",   "InExpo",    "OutExpo",
    "InOutExpo",    "InCirc",   "OutCirc",   "InOutCirc",   "InBack",    "OutBack",
    "InOutBack",    "InBounce", "OutBounce", "InOutBounce", "InElastic", "OutElastic",
    "InOutElastic",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kNames) == size_t(Ease::InOutElastic) + 1);

// Four parabolas of equal curvature that meet at height 1, with low points at 0, 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the result is 0.765625.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Powers: In is t^n, Out mirrors it, InOut joins the two halves.
float InPow(float t, int n) {
    return std::pow(t, float(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, float(n));
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5.
    return t < 0.5f ? std::pow(2.f, float(n - 1)) * std::pow(t, float(n))
                    : 1 - std::pow(-2 * t + 2, float(n)) / 2;
}

}  // namespace

float Easing::Apply(Ease ease, float t) {
    // The ends are exact whatever the formula rounds to, so a finished tween lands on its value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // Tends to 2^-10, about 0.001, as t nears 0; the early return supplies the true 0.
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative at first: t = 0.5 gives about -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            // Runs from -1 at the middle to 0 at the end.
            float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InBounce:
            // OutBounce turned half a turn, so the small rebounds come first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic: {
            // One swing takes 0.3 of the tween. The phase puts the sine at -1 when t reaches 1, so
            // the curve arrives at 1.
            const float c = 2 * kPi / 3;
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            const float c = 2 * kPi / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            // Here a swing takes 0.225 of the tween, and the phase puts the sine at -1 at t = 0.5,
            // where both branches give 0.5.
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                       : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
    }
    // Reached only by a value that is no enumerator, which is treated as linear.
    return t;
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return Ease(i);
    return std::nullopt;
}

const char* Easing::Name(Ease ease) {
    size_t i = size_t(ease);
    return i < std::size(kNames) ? kNames[i] : "?";
}

}  // namespace vex
