#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// Plays one tween on its own object when it starts, set up entirely in template data: a
// floating icon, a pulsing button, a fading hint. Fields: property ("MoveLocal" | "Scale" |
// "Alpha"), to (a local position or scale; for "Alpha" its x), duration and delay (seconds),
// ease (an easing name, "Linear" by default), loops (plays; -1 endless) with loopType
// ("Restart" | "PingPong"), realTime (ignore the time scale).
class TweenPlayer : public Component {
public:
    std::string property = "MoveLocal";
    Vec3 to;
    float duration = 1;
    float delay = 0;
    std::string ease = "Linear";
    int loops = 1;
    std::string loopType = "Restart";
    bool realTime = false;

    static void Fields(FieldTable<TweenPlayer>& t);
    VEX_COMPONENT(TweenPlayer)
    void Start() override;
};

}  // namespace vex
