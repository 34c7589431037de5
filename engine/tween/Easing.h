#pragma once

#include <optional>
#include <string_view>

namespace vex {

// The shape of a tween's progress. "In" starts slow, "Out" ends slow, "InOut" does both; Back
// overshoots (OutBack passes the end value by about 10 % and comes back), Bounce rebounds off
// the end value, Elastic rings around it.
enum class Ease {
    Linear,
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
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

class Easing {
public:
    // Eased progress for linear progress t in [0, 1]: 0 at 0 and exactly 1 at 1 for every
    // ease; values in between may leave [0, 1] (Back, Elastic).
    static float Apply(Ease ease, float t);
    // "OutQuint" → Ease::OutQuint (the enumerator's name, case-sensitive); none when unknown.
    static std::optional<Ease> Parse(std::string_view name);
    static const char* Name(Ease ease);
};

}  // namespace vex
