/*
 * Plays an endless back-and-forth colour or scale tween on its own object. SetOn is the one place
 * that starts a tween, and it kills the previous one first, so two never compete for the same
 * value. Start goes through it when playOnStart is set, and OnDestroy kills whatever is still
 * running.
 */
#include "foundation/shell/LoopTween.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/tween/Tween.h"

void LoopTween::Fields(vex::FieldTable<LoopTween>& t) {
    t.Field("property", &LoopTween::property)
        .Field("fromColor", &LoopTween::fromColor)
        .Field("toColor", &LoopTween::toColor)
        .Field("fromScale", &LoopTween::fromScale)
        .Field("toScale", &LoopTween::toScale)
        .Field("duration", &LoopTween::duration)
        .Field("ease", &LoopTween::ease)
        .Field("realTime", &LoopTween::realTime)
        .Field("playOnStart", &LoopTween::playOnStart);
}

void LoopTween::Start() {
    // A tween already switched on before Start is left alone; calling SetOn again would throw it
    // back to its from value.
    if (playOnStart && !isOn) SetOn(true);
}

void LoopTween::OnDestroy() {
    running.Kill();
}

void LoopTween::SetOn(bool on) {
    running.Kill();
    running = vex::TweenHandle();
    isOn = on;
    if (!on) return;
    std::optional<vex::Ease> easing = vex::Easing::Parse(ease);
    if (!easing) throw std::invalid_argument("LoopTween: unknown ease \"" + ease + "\"");
    vex::GameObject* target = gameObject();
    if (property == "Color") {
        // Only the first tintable component receives the start colour; the loop stops there.
        for (const auto& c : target->Components())
            if (auto* tint = dynamic_cast<vex::Tintable*>(c.get())) {
                tint->SetColor(fromColor);
                break;
            }
        running = vex::Tween::ColorTo(target, toColor, duration);
    } else if (property == "Scale") {
        target->transform.SetLocalScale(fromScale);
        running = vex::Tween::ScaleTo(target, toScale, duration);
    } else {
        isOn = false;
        throw std::invalid_argument("LoopTween: property must be Color or Scale, not \"" +
                                    property + "\"");
    }
    // A loop count of -1 repeats without end, so the tween does not finish by itself and has to be
    // killed.
    running.SetEase(*easing).SetLoops(-1, vex::LoopType::PingPong).SetRealTime(realTime);
}
