#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vex {

// A clip: timed keys that each show one sprite. Stored as resources/<path>.xml:
//
//   <Clip loop="true" length="0.4">
//     <Key time="0"   sprite="Textures/Characters/Units/Unit_01/Normal/Idle/0"/>
//     <Key time="0.1" sprite="Textures/Characters/Units/Unit_01/Normal/Idle/1"/>
//   </Clip>
//
// length (required): seconds, at least kMinLength; one play of the clip. loop (optional, default
// false): a looping clip starts over at `length`. Key time (required): seconds from the clip's
// start, 0 ≤ time ≤ length, strictly increasing. Key sprite (required): a texture resource path
// without extension; the sprite shown takes the file name as its name ("0"). At least one
// key. Anything else (another element or attribute, text, a malformed number) is an error
// naming the file and line.
class AnimationClip {
public:
    // A millisecond: shorter plays would count more cycles a frame than a count can hold.
    static constexpr double kMinLength = 0.001;

    struct Key {
        double time = 0;  // seconds
        std::string sprite;
    };

    // Throws LoadError ("label:line: message").
    static std::shared_ptr<const AnimationClip> Parse(const std::string& text,
                                                      const std::string& label);
    // By resource path ("Animations/Unit_01/Idle"), cached; none when no such file exists.
    // A malformed file throws LoadError naming the file.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    static void ClearCache();

    bool Loops() const { return loop_; }
    double Length() const { return length_; }
    const std::vector<Key>& Keys() const { return keys_; }
    const std::string& Label() const { return label_; }

    // How many key crossings happen in [0, t] of clip time (a key at time 0 is crossed at
    // t = 0; on a looping clip every start over crosses the keys again). The key crossed last
    // is Keys()[(CrossingsUpTo(t) - 1) % Keys().size()].
    uint64_t CrossingsUpTo(double t) const;
    // The clip time of the k-th crossing (k from 1): CrossingsUpTo is below k before it and at
    // least k from it, both up to the rounding of clip times (a few ulps either way); infinity
    // for a crossing that never comes (past the last key of a clip that does not loop). 0 for
    // k = 0.
    double CrossingTime(uint64_t k) const;

private:
    bool loop_ = false;
    double length_ = 0;
    std::vector<Key> keys_;
    std::string label_;
};

}  // namespace vex
