/*
 * Plays a clip by counting how many of its keys the elapsed time has passed and showing the latest
 * one. Play resets the elapsed time and Advance adds to it; both refresh the count through
 * CountCrossings and hand it to ShowKey. CountCrossings also sets the time before which Advance
 * can return without searching the keys. States must be added before Start or Play can find them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"

namespace vex {

void Animator::Fields(FieldTable<Animator>& t) {
    t.Field("defaultState", &Animator::defaultState).Field("speed", &Animator::speed);
    // The field is one text that has to be parsed into several states, so it gets a setter of its
    // own instead of a member pointer.
    t.Defs().push_back({"states", [](Component& c, const std::string& v, FieldContext& ctx) {
                            try {
                                static_cast<Animator&>(c).SetStates(v);
                            } catch (const LoadError&) {
                                throw;  // the clip's own file and line say more
                            } catch (const std::exception& e) {
                                ctx.Fail(e.what());
                            }
                        }});
}

std::string Animator::DumpInfo() const {
    if (current_.empty()) return {};
    std::ostringstream out;
    out << "state=" << current_ << " t=" << NormalizedTime();
    return out.str();
}

void Animator::AddState(const std::string& name, const std::string& clipPath) {
    auto clip = AnimationClip::Load(clipPath);
    if (!clip) throw std::invalid_argument("no animation clip at \"" + clipPath + "\"");
    for (State& s : states_)
        if (s.name == name) {
            // A state that is already playing keeps the old clip through clip_; the new one shows
            // from the next Play that restarts it.
            s.clip = clip;
            return;
        }
    states_.push_back({name, clip});
}

// The whole list is parsed before the first AddState, so a malformed item leaves the states as
// they were. A clip that fails to load still leaves the ones before it added.
void Animator::SetStates(const std::string& list) {
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        std::string item = list.substr(start, end - start);
        start = end + 1;
        // For "A=x;" (size 4) the second pass finds an empty item and start becomes 5, past the
        // size. An empty list ends here too, while the gap in "A=x;;B=y" throws below.
        if (item.empty() && start > list.size()) break;  // a trailing ';'
        size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == item.size())
            throw std::invalid_argument("states: expected name=clipPath, not \"" + item + "\"");
        pairs.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    for (auto& [name, path] : pairs) AddState(name, path);
}

bool Animator::HasState(const std::string& name) const {
    return Find(name) != nullptr;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Play(const std::string& state, bool restart) {
    const State* s = Find(state);
    if (!s) {
        Log::Error("Animator on " + (gameObject() ? gameObject()->Path() : std::string("?")) +
                   ": no state \"" + state + "\"");
        return;
    }
    if (!restart && current_ == state) return;
    current_ = state;
    // The clip and the elapsed time must be set before CountCrossings, which reads both.
    clip_ = s->clip;
    elapsed_ = 0;
    CountCrossings();
    ShowKey(crossings_);
}

void Animator::CountCrossings() {
    crossings_ = clip_->CrossingsUpTo(elapsed_);
    const double next = clip_->CrossingTime(crossings_ + 1);
    // The margin is far below any frame and far above the rounding of clip times.
    quietUntil_ = std::isinf(next) ? next : next - 1e-9 * std::max(1.0, next);
}

double Animator::NormalizedTime() const {
    return clip_ ? elapsed_ / clip_->Length() : 0;
}

bool Animator::IsFinished() const {
    return clip_ && !clip_->Loops() && elapsed_ >= clip_->Length();
}

void Animator::Advance(double seconds) {
    if (!clip_) return;
    double step = seconds * (speed > 0 ? speed : 0);
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(step > 0)) return;
    elapsed_ += step;
    if (elapsed_ < quietUntil_) return;
    const uint64_t before = crossings_;
    CountCrossings();
    // Several keys may pass in one long frame; the last of them is what shows.
    if (crossings_ > before) ShowKey(crossings_);
}

void Animator::ShowKey(uint64_t crossings) {
    if (crossings == 0 || !gameObject()) return;
    const auto& keys = clip_->Keys();
    // Crossings count from 1 and run on through the loops: with 4 keys, crossing 6 is index (6 -
    // 1) % 4 = 1, the second key of the second play.
    const AnimationClip::Key& key = keys[(crossings - 1) % keys.size()];
    if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>())
        renderer->SetSprite(key.sprite);
}

void Animator::Start() {
    if (!current_.empty()) return;  // played before its Start
    if (!defaultState.empty())
        Play(defaultState);
    else if (!states_.empty())
        Play(states_.front().name);
}

}  // namespace vex
