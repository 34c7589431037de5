#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class AnimationModule;

// Plays sprite clips on its object's SpriteRenderer. Each named state is one clip; one state
// plays at a time, with no blending (so never in transition). Whenever the playing clip's time
// passes a key, the renderer's sprite is set from that key's path, and only then, so game code
// may swap the shown sprite between keys.
//
// Template fields:
//   states        "Idle=Animations/Unit_01/Idle;Attack=Animations/Unit_01/Attack": state
//                 names and clip resource paths, ';'-separated; each clip is loaded (and
//                 checked) with the template
//   defaultState  the state played on Start; empty: the first listed
//   speed         multiplies the scaled time the clips advance by (1; below 0 counts as 0)
//
// Advanced by the animation module at frame step 8 with the frame's scaled dt.
class Animator : public Component {
public:
    std::string defaultState;
    float speed = 1;

    static void Fields(FieldTable<Animator>& t);
    VEX_COMPONENT(Animator)
    std::string DumpInfo() const override;

    // Adds or replaces a state. Throws std::invalid_argument when the clip is missing, LoadError
    // when it is malformed.
    void AddState(const std::string& name, const std::string& clipPath);
    // Parses a `states` field value; throws std::invalid_argument naming what is wrong.
    void SetStates(const std::string& list);
    bool HasState(const std::string& name) const;

    // Plays `state` from its start; with restart false a state that is already playing goes on
    // where it is. The keys at time 0 are shown at once. An unknown state logs an error and
    // leaves the current one playing.
    void Play(const std::string& state, bool restart = true);
    // The playing state's name; empty before anything played.
    const std::string& CurrentState() const { return current_; }
    // Seconds played / clip length: past 1 once a looping clip starts over (2.5 is half-way
    // through its third play); a clip that does not loop keeps its last key but the number
    // goes on growing.
    double NormalizedTime() const;
    bool IsInTransition() const { return false; }
    // A clip that does not loop has played to its length.
    bool IsFinished() const;

    // Advances the playing clip by `seconds` of scaled time (times speed).
    void Advance(double seconds);

    void Start() override;
    // Joins and leaves the animation module's pass.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    const State* Find(const std::string& name) const;
    void ShowKey(uint64_t crossings);

    AnimationModule* module_ = nullptr;  // the module joined, while enabled
    std::vector<State> states_;
    std::string current_;
    std::shared_ptr<const AnimationClip> clip_;
    double elapsed_ = 0;  // seconds of clip time since the state started
    // The clip's CrossingsUpTo(elapsed_), and a clip time short of the next crossing by more
    // than rounding can blur (infinity when none comes): a frame that ends before it shows no
    // key, and the clip's keys are not searched.
    uint64_t crossings_ = 0;
    double quietUntil_ = 0;
    void CountCrossings();
};

}  // namespace vex
