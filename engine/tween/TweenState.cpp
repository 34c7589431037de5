#include "engine/tween/TweenState.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Tintable.h"
#include "engine/scene/World.h"

namespace vex {

const char* TweenPropertyName(TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
            return "MoveTo";
        case TweenProperty::LocalPosition:
            return "MoveLocalTo";
        case TweenProperty::PositionX:
            return "MoveX";
        case TweenProperty::PositionY:
            return "MoveY";
        case TweenProperty::LocalX:
            return "MoveLocalX";
        case TweenProperty::LocalY:
            return "MoveLocalY";
        case TweenProperty::Scale:
            return "ScaleTo";
        case TweenProperty::Alpha:
            return "AlphaTo";
        case TweenProperty::Color:
            return "ColorTo";
    }
    return "?";
}

TweenState::TweenState(GameObject& object, TweenProperty p, Values end, float seconds)
    : target(&object), property(p), to(end), duration(seconds) {}

bool TweenState::Read(GameObject& object, Values& out) const {
    Transform& t = object.transform;
    switch (property) {
        case TweenProperty::Position: {
            Vec3 p = t.Position();
            out = {p.x, p.y, p.z, 0};
            return true;
        }
        case TweenProperty::LocalPosition: {
            Vec3 p = t.LocalPosition();
            out = {p.x, p.y, p.z, 0};
            return true;
        }
        case TweenProperty::PositionX:
            out = {t.Position().x, 0, 0, 0};
            return true;
        case TweenProperty::PositionY:
            out = {t.Position().y, 0, 0, 0};
            return true;
        case TweenProperty::LocalX:
            out = {t.LocalPosition().x, 0, 0, 0};
            return true;
        case TweenProperty::LocalY:
            out = {t.LocalPosition().y, 0, 0, 0};
            return true;
        case TweenProperty::Scale: {
            Vec3 s = t.LocalScale();
            out = {s.x, s.y, s.z, 0};
            return true;
        }
        case TweenProperty::Alpha:
        case TweenProperty::Color: {
            auto* tint = object.GetComponent<Tintable>();
            if (!tint) return false;
            Color c = tint->GetColor();
            if (property == TweenProperty::Alpha)
                out = {c.a, 0, 0, 0};
            else
                out = {c.r, c.g, c.b, c.a};
            return true;
        }
    }
    return false;
}

bool TweenState::Write(GameObject& object, const Values& v) const {
    Transform& t = object.transform;
    switch (property) {
        case TweenProperty::Position:
            t.SetPosition({v[0], v[1], v[2]});
            return true;
        case TweenProperty::LocalPosition:
            t.SetLocalPosition({v[0], v[1], v[2]});
            return true;
        case TweenProperty::PositionX:
        case TweenProperty::PositionY: {
            Vec3 p = t.Position();
            (property == TweenProperty::PositionX ? p.x : p.y) = v[0];
            t.SetPosition(p);
            return true;
        }
        case TweenProperty::LocalX:
        case TweenProperty::LocalY: {
            Vec3 p = t.LocalPosition();
            (property == TweenProperty::LocalX ? p.x : p.y) = v[0];
            t.SetLocalPosition(p);
            return true;
        }
        case TweenProperty::Scale:
            t.SetLocalScale({v[0], v[1], v[2]});
            return true;
        case TweenProperty::Alpha:
        case TweenProperty::Color: {
            auto* tint = object.GetComponent<Tintable>();
            if (!tint) return false;
            Color c = tint->GetColor();
            if (property == TweenProperty::Alpha)
                c.a = v[0];
            else
                c = {v[0], v[1], v[2], v[3]};
            tint->SetColor(c);
            return true;
        }
    }
    return false;
}

bool TweenState::WriteAt(float p) {
    GameObject* object = target.Get();
    if (!object) return false;
    // Exact end values: a finished leg lands on `to` (or `from` going back), not on a sum.
    if (p >= 1) return Write(*object, reversed ? from : to);
    float e = Easing::Apply(ease, reversed ? 1 - p : p);
    Values v;
    for (size_t i = 0; i < v.size(); ++i) v[i] = from[i] + (to[i] - from[i]) * e;
    return Write(*object, v);
}

float TweenState::Progress() const {
    if (!started) return 0;
    if (duration <= 0) return 1;
    float p = float(elapsed / duration);
    return p > 1 ? 1 : p;
}

TweenState::Step TweenState::Advance(double dt) {
    GameObject* object = target.Get();
    if (!object) return Step::Lost;
    if (!started) {
        waited += dt;
        if (waited < delay) return Step::Running;
        // The time past the delay counts towards the first play.
        dt = waited - delay;
        if (!Read(*object, from)) return Step::Lost;
        started = true;
    }
    elapsed += dt;
    if (!(duration > 0)) {
        // A zero-length play takes a whole frame, so an endless one cannot spin here.
        if (!WriteAt(1)) return Step::Lost;
        ++playsDone;
        if (loops >= 0 && playsDone >= loops) return Step::Finished;
        if (loopType == LoopType::PingPong) reversed = !reversed;
        elapsed = 0;
        return Step::Running;
    }
    if (elapsed < duration) return WriteAt(float(elapsed / duration)) ? Step::Running : Step::Lost;
    // The plays that end within this step are counted at once rather than one by one, so a
    // play far shorter than a frame (1e-30 s) costs no more than any other: each step does a
    // fixed amount of work whatever the duration and loop count.
    const double ended = std::floor(elapsed / duration);  // >= 1
    const bool pingPong = loopType == LoopType::PingPong;
    if (loops >= 0 && ended >= double(loops - playsDone)) {
        // The last play ends here; it runs backwards when an odd number of legs lies before it.
        if (pingPong && (loops - playsDone - 1) % 2 == 1) reversed = !reversed;
        playsDone = loops;
        return WriteAt(1) ? Step::Finished : Step::Lost;
    }
    // Only the parity of the legs matters to a ping-pong; the count saturates.
    if (pingPong && std::fmod(ended, 2.0) == 1.0) reversed = !reversed;
    const double done = double(playsDone) + ended;
    playsDone = done >= double(INT32_MAX) ? INT32_MAX : int(done);
    elapsed = std::fmod(elapsed, duration);
    return WriteAt(float(elapsed / duration)) ? Step::Running : Step::Lost;
}

void TweenState::RunCallback(std::function<void()> callback) const {
    if (!callback) return;
    GameObject* object = target.Get();
    std::string hook = std::string("tween callback (") + TweenPropertyName(property) + " of " +
                       (object ? object->Path() : std::string("a destroyed object")) + ")";
    World::Guard(nullptr, hook.c_str(), callback);
}

void TweenState::WriteFinalValue() {
    GameObject* object = target.Get();
    if (!object) return;
    if (!started) {
        if (!Read(*object, from)) return;
        started = true;
    }
    // Endless tweens end where the current leg is heading.
    if (loops > 0 && loopType == LoopType::PingPong) reversed = loops % 2 == 0;
    WriteAt(1);
}

}  // namespace vex
