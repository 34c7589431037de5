#include "engine/tween/TweenState.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/Tintable.h"
#include "engine/scene/World.h"

namespace vex {

namespace {

using Values = TweenState::Values;

// A transform vector: all three channels (Axis -1) or one of them in channel 0.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3), int Axis>
struct VectorChannels {
    static bool Read(GameObject& object, Values& out) {
        Vec3 v = (object.transform.*Get)();
        if constexpr (Axis < 0)
            out = {v.x, v.y, v.z, 0};
        else
            out = {Axis == 0 ? v.x : v.y, 0, 0, 0};
        return true;
    }
    static bool Write(GameObject& object, const Values& in) {
        Vec3 v = (object.transform.*Get)();
        if constexpr (Axis < 0)
            v = {in[0], in[1], in[2]};
        else
            (Axis == 0 ? v.x : v.y) = in[0];
        (object.transform.*Set)(v);
        return true;
    }
};

// The first Tintable's colour: alpha alone in channel 0, or all four channels.
template <bool AlphaOnly>
struct TintChannels {
    static bool Read(GameObject& object, Values& out) {
        auto* tint = object.GetComponent<Tintable>();
        if (!tint) return false;
        Color c = tint->GetColor();
        if constexpr (AlphaOnly)
            out = {c.a, 0, 0, 0};
        else
            out = {c.r, c.g, c.b, c.a};
        return true;
    }
    static bool Write(GameObject& object, const Values& in) {
        auto* tint = object.GetComponent<Tintable>();
        if (!tint) return false;
        Color c = tint->GetColor();
        if constexpr (AlphaOnly)
            c.a = in[0];
        else
            c = {in[0], in[1], in[2], in[3]};
        tint->SetColor(c);
        return true;
    }
};

struct PropertyAccess {
    TweenProperty property;
    const char* name;  // the Tween call that starts it, for log lines
    bool (*read)(GameObject&, Values&);
    bool (*write)(GameObject&, const Values&);
};

template <class Channels>
constexpr PropertyAccess Access(TweenProperty property, const char* name) {
    return {property, name, &Channels::Read, &Channels::Write};
}

using World3 = VectorChannels<&Transform::Position, &Transform::SetPosition, -1>;
using Local3 = VectorChannels<&Transform::LocalPosition, &Transform::SetLocalPosition, -1>;
using WorldX = VectorChannels<&Transform::Position, &Transform::SetPosition, 0>;
using WorldY = VectorChannels<&Transform::Position, &Transform::SetPosition, 1>;
using LocalX = VectorChannels<&Transform::LocalPosition, &Transform::SetLocalPosition, 0>;
using LocalY = VectorChannels<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>;
using Scale3 = VectorChannels<&Transform::LocalScale, &Transform::SetLocalScale, -1>;

// In the order of TweenProperty.
constexpr PropertyAccess kProperties[] = {
    Access<World3>(TweenProperty::Position, "MoveTo"),
    Access<Local3>(TweenProperty::LocalPosition, "MoveLocalTo"),
    Access<WorldX>(TweenProperty::PositionX, "MoveX"),
    Access<WorldY>(TweenProperty::PositionY, "MoveY"),
    Access<LocalX>(TweenProperty::LocalX, "MoveLocalX"),
    Access<LocalY>(TweenProperty::LocalY, "MoveLocalY"),
    Access<Scale3>(TweenProperty::Scale, "ScaleTo"),
    Access<TintChannels<true>>(TweenProperty::Alpha, "AlphaTo"),
    Access<TintChannels<false>>(TweenProperty::Color, "ColorTo"),
};

constexpr bool InEnumOrder() {
    for (size_t i = 0; i < std::size(kProperties); ++i)
        if (size_t(kProperties[i].property) != i) return false;
    return true;
}
static_assert(InEnumOrder() && std::size(kProperties) == size_t(TweenProperty::Color) + 1);

const PropertyAccess& AccessOf(TweenProperty property) {
    return kProperties[size_t(property)];
}

}  // namespace

const char* TweenPropertyName(TweenProperty property) {
    return AccessOf(property).name;
}

TweenState::TweenState(GameObject& object, TweenProperty p, Values end, float seconds)
    : target(&object), property(p), to(end), duration(seconds) {}

bool TweenState::Read(GameObject& object, Values& out) const {
    return AccessOf(property).read(object, out);
}

bool TweenState::Write(GameObject& object, const Values& v) const {
    return AccessOf(property).write(object, v);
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
