#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class AnimationModule;

// A small emitter. Particles live in the emitter's local space (they follow its object), start
// at its origin and fly in a straight line bent by gravity; size and colour go linearly from
// their start to their end values over each particle's life.
//
// Emission, counted from Play: `burstCount` particles at the start of every cycle of
// `duration` seconds (only the first cycle when not looping), and one particle every
// 1/`rate` seconds after the start while emitting. A non-looping system stops emitting after
// `duration`; its particles live on to the end of their lifetimes. Each particle's speed and
// direction come from the system's own random sequence, seeded once from `seed` (0: a seed
// drawn from vex::Random when the system wakes), so a seeded system replays exactly.
//
// Bounds, whatever the data says: at most kMaxParticles live at once (maxParticles above it
// counts as it), and one step handles at most kMaxEmissionsPerStep emissions (a burst or one
// particle of the rate); the rest of that step's schedule is dropped and emission carries on
// from the step's end. A burst stops spawning once the system is full, though it still moves
// the random sequence on for every particle it was asked for.
//
// Advanced by the animation module at frame step 8 with the frame's scaled dt; Simulate
// advances it by hand (the game does so while the time scale is 0). Drawn in the sprite pass by
// sortingOrder: each particle a size × size quad of the texture, or a plain square without one.
//
// Template fields (units: local units of the object, seconds, degrees counter-clockwise from +x):
//   rate 10, burstCount 0, lifetime 1, speedMin 1, speedMax 1, direction 90, spread 0 (the
//   full width of the cone; 360 all round), gravity 0 (units/s² towards local -y),
//   startSize 0.1, endSize 0.1, startColor "1 1 1 1", endColor "1 1 1 1", texture "" (a
//   texture resource path), maxParticles 100, loop true, duration 1, playOnAwake true,
//   sortingOrder 0, seed 0.
class ParticleSystem : public Drawable {
public:
    static constexpr int kMaxParticles = 10000;
    static constexpr int kMaxEmissionsPerStep = 10000;

    float rate = 10;
    int burstCount = 0;
    float lifetime = 1;
    float speedMin = 1;
    float speedMax = 1;
    float direction = 90;
    float spread = 0;
    float gravity = 0;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor;
    Color endColor;
    std::string texture;
    int maxParticles = 100;
    bool loop = true;
    float duration = 1;
    bool playOnAwake = true;
    int sortingOrder = 0;
    int seed = 0;

    struct Particle {
        Vec2 position;   // local units from the emitter's origin
        Vec2 velocity;   // local units per second at birth
        double age = 0;  // seconds
        float lifetime = 1;
    };

    static void Fields(FieldTable<ParticleSystem>& t);
    VEX_COMPONENT(ParticleSystem)
    std::string DumpInfo() const override;

    // Starts emitting from the beginning of the first cycle; no effect while already emitting.
    void Play();
    // Stops emitting; the live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    // `count` particles now (at the origin, age 0), playing or not, up to maxParticles.
    void Emit(int count);
    // Advances by `seconds` (any clock), with the systems of the object's children (active
    // ones) when `withChildren`. The result does not depend on how the time is cut up, except
    // for rounding.
    void Simulate(double seconds, bool withChildren = true);
    // The per-frame advance of this system alone.
    void Step(double seconds);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    // In emission order.
    const std::vector<Particle>& Particles() const { return particles_; }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    // Joins and leaves the animation module's pass.
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Canvas& canvas) override;
    DrawOrder Order() const override { return {DrawKind::Sprite, sortingOrder, 0, 0}; }

private:
    void Spawn(double age);
    void EnsureSeeded();
    float NextUnit();  // [0, 1)
    void SkipSpawns(uint64_t count);  // what `count` dropped spawns would draw
    bool IsFull() const;
    void EmitBurst(uint64_t count, double age);

    AnimationModule* module_ = nullptr;  // the module joined, while enabled
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double playTime_ = 0;       // seconds since Play
    uint64_t rateEmitted_ = 0;  // particles of the rate since rateBase_
    uint64_t burstsEmitted_ = 0;  // bursts since burstBase_
    double rateBase_ = 0;         // seconds since Play the rate's schedule counts from
    double burstBase_ = 0;        // likewise for the bursts'
    uint64_t random_ = 0;
    bool seeded_ = false;
    Sprite sprite_;
    std::string spritePath_;
};

}  // namespace vex
