#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenHandle.h"

// A looping colour or scale tween of its own object that can be switched on and off, as a
// widget's highlight: on, it plays from `from` to `to` and back (ping-pong, endless); off, it
// stops where it is and leaves the value to its owner. Starts off unless `playOnStart`.
//
// Template fields: property ("Color" | "Scale"), fromColor and toColor ("r g b [a]" or
// "#rrggbb"), fromScale and toScale ("x y z"), duration (seconds of one leg), ease, realTime,
// playOnStart.
class LoopTween : public vex::Component {
public:
    std::string property = "Color";
    vex::Color fromColor{1, 1, 1, 1};
    vex::Color toColor{1, 0.3f, 0.25f, 1};
    vex::Vec3 fromScale{1, 1, 1};
    vex::Vec3 toScale{1.3f, 1.3f, 1};
    float duration = 0.25f;
    std::string ease = "InOutSine";
    bool realTime = false;
    bool playOnStart = false;

    static void Fields(vex::FieldTable<LoopTween>& t);
    VEX_COMPONENT(LoopTween)
    std::string DumpInfo() const override { return isOn ? "on" : "off"; }
    void Start() override;
    void OnDestroy() override;

    void SetOn(bool on);
    bool IsOn() const { return isOn; }

private:
    bool isOn = false;
    vex::TweenHandle running;
};
