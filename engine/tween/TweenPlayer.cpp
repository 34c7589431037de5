/*
 * Turns template data into a running tween: Fields binds the data names to members, and Start
 * checks the strings, creates the tween and configures it through its handle.
 */
#include "engine/tween/TweenPlayer.h"

#include <stdexcept>

#include "engine/tween/Tween.h"

namespace vex {

void TweenPlayer::Fields(FieldTable<TweenPlayer>& t) {
    t.Field("property", &TweenPlayer::property)
        .Field("to", &TweenPlayer::to)
        .Field("duration", &TweenPlayer::duration)
        .Field("delay", &TweenPlayer::delay)
        .Field("ease", &TweenPlayer::ease)
        .Field("loops", &TweenPlayer::loops)
        .Field("loopType", &TweenPlayer::loopType)
        .Field("realTime", &TweenPlayer::realTime);
}

void TweenPlayer::Start() {
    // The ease and loop type are checked before a tween exists; throwing after creation would
    // leave one running with default settings.
    std::optional<Ease> easing = Easing::Parse(ease);
    if (!easing) throw std::invalid_argument("unknown ease \"" + ease + "\"");
    if (loopType != "Restart" && loopType != "PingPong")
        throw std::invalid_argument("loopType must be Restart or PingPong, not \"" + loopType + "\"");
    TweenHandle handle;
    if (property == "MoveLocal") handle = Tween::MoveLocalTo(gameObject(), to, duration);
    else if (property == "Scale") handle = Tween::ScaleTo(gameObject(), to, duration);
    else if (property == "Alpha") handle = Tween::AlphaTo(gameObject(), to.x, duration);
    else throw std::invalid_argument("property must be MoveLocal, Scale or Alpha, not \"" + property + "\"");
    // Set in the same call that creates the tween, so the delay and ease already hold at its first
    // update.
    handle.SetEase(*easing)
        .SetDelay(delay)
        .SetLoops(loops, loopType == "PingPong" ? LoopType::PingPong : LoopType::Restart)
        .SetRealTime(realTime);
}

}  // namespace vex
