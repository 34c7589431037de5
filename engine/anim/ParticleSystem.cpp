/*
 * Emits particles on a schedule of bursts and a steady rate, and moves them by a formula of their
 * age. Step ages the live particles, removes the expired ones, then spawns what fell due within
 * the step, each already as old as the time since its birth. Random draws are made or skipped for
 * dropped particles as well, so the sequence depends on the schedule and not on how full the
 * system is. Draw reads the resulting particles and changes none of them.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/device/Random.h"
#include "engine/render/Canvas.h"

namespace vex {
namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// The step of the random state for one draw. NextUnit and SkipSpawns must share it, or skipping
// would land elsewhere in the sequence.
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void ParticleSystem::Fields(FieldTable<ParticleSystem>& t) {
    t.Field("rate", &ParticleSystem::rate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speedMin", &ParticleSystem::speedMin)
        .Field("speedMax", &ParticleSystem::speedMax)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("texture", &ParticleSystem::texture)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("seed", &ParticleSystem::seed);
}

std::string ParticleSystem::DumpInfo() const {
    return "particles=" + std::to_string(particles_.size()) + (emitting_ ? " emitting" : "");
}

void ParticleSystem::EnsureSeeded() {
    if (!seeded_) {
        // Going through uint32_t keeps a negative seed within 32 bits: -1 becomes 4294967295.
        random_ = seed != 0 ? uint64_t(uint32_t(seed)) : Random::Next();
        seeded_ = true;
    }
}

void ParticleSystem::Awake() {
    EnsureSeeded();
    if (playOnAwake) Play();
}

float ParticleSystem::NextUnit() {
    EnsureSeeded();
    // splitmix64, as vex::Random, but a sequence of this system's own.
    uint64_t z = (random_ += kGolden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and rounding
    // cannot bring it to 1.
    return float(z >> 40) / float(1u << 24);
}

void ParticleSystem::SkipSpawns(uint64_t count) {
    EnsureSeeded();
    // The sequence's state only counts up, so skipping draws is one multiplication (mod 2^64).
    random_ += 2 * count * kGolden;
}

bool ParticleSystem::IsFull() const {
    // A zero or negative maxParticles makes even an empty system count as full.
    return int(particles_.size()) >= std::min(maxParticles, kMaxParticles);
}

// Once one particle of the burst would be dropped, so would the rest, as they share one age and
// nothing is removed meanwhile. Skipping them together keeps a huge count cheap.
void ParticleSystem::EmitBurst(uint64_t count, double age) {
    for (uint64_t i = 0; i < count; ++i) {
        // The rest would be dropped: the system is full, or they are born past their lifetime.
        if (IsFull() || age >= double(lifetime)) {
            SkipSpawns(count - i);
            return;
        }
        Spawn(age);
    }
}

// Restarts the schedule but not the random sequence, so a second Play goes on with new draws.
// Particles still alive are kept.
void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    playTime_ = 0;
    rateEmitted_ = 0;
    burstsEmitted_ = 0;
    rateBase_ = 0;
    burstBase_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count > 0) EmitBurst(uint64_t(count), 0);
}

void ParticleSystem::Spawn(double age) {
    // Draw even when the particle is dropped, so the sequence never depends on the cap.
    float speed = Lerp(speedMin, speedMax, NextUnit());
    // The unit draw is centred on 0: with direction 0 and spread 90 the angle runs from -45 up to
    // just under 45 degrees.
    double angle = (double(direction) + (double(NextUnit()) - 0.5) * double(spread)) * kDegToRad;
    if (IsFull() || age >= double(lifetime)) return;
    Particle p;
    p.velocity = {float(std::cos(angle)) * speed, float(std::sin(angle)) * speed};
    p.lifetime = lifetime;
    p.age = age;
    float a = float(age);
    // Position comes from birth velocity and total age, not from the previous position, so many
    // short steps end where one long step does. With upward speed 5 and gravity 10, y at age 1 is
    // 5 - 0.5 * 10 = 0.
    p.position = {p.velocity.x * a, p.velocity.y * a - 0.5f * gravity * a * a};
    particles_.push_back(p);
}

void ParticleSystem::Step(double seconds) {
    if (!(seconds > 0)) return;
    // Live particles age before the new ones are spawned; Spawn already gives those their age at
    // the end of the step, and the other order would add the step twice.
    for (Particle& p : particles_) {
        p.age += seconds;
        float a = float(p.age);
        p.position = {p.velocity.x * a, p.velocity.y * a - 0.5f * gravity * a * a};
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= double(p.lifetime); }),
                     particles_.end());
    if (!emitting_) return;

    const double to = playTime_ + seconds;
    playTime_ = to;
    constexpr double never = std::numeric_limits<double>::infinity();
    const double cycle = duration > 0 ? double(duration) : 0;
    // Only a looping system with a positive duration runs on without end. With duration 0 the end
    // is 0 even when looping, so the first step emits the opening burst and then stops.
    const double end = loop && cycle > 0 ? never : cycle;
    const double interval = rate > 0 ? 1.0 / double(rate) : 0;
    auto nextBurst = [&] {
        if (burstCount <= 0) return never;
        if (burstsEmitted_ == 0) return burstBase_;  // even for a zero-length cycle
        if (!loop || !(cycle > 0)) return never;
        return burstBase_ + double(burstsEmitted_) * cycle;
    };
    auto nextRate = [&] {
        // Multiplying from the base keeps rounding from adding up. Rate 10 gives births at 0.1,
        // 0.2 and so on, none at 0; with a single cycle of 1 second the one at 1.0 is left out, so
        // nine appear.
        double at = interval > 0 ? rateBase_ + double(rateEmitted_ + 1) * interval : never;
        return at < end ? at : never;
    };
    // Bursts and the rate's particles in order of their birth times, so the random sequence is
    // the same however the time is cut up.
    for (int emissions = 0;; ++emissions) {
        double burstAt = nextBurst(), rateAt = nextRate();
        // Also the way out when neither schedule has anything left, as both times are then
        // infinite.
        if (std::min(burstAt, rateAt) > to) break;
        if (emissions == kMaxEmissionsPerStep) {
            // More than a step can hold (a rate of 1e30, a cycle of 1e-30 s): the schedule
            // starts again from the end of this step.
            rateBase_ = to;
            rateEmitted_ = 0;
            if (burstsEmitted_ > 0) {
                burstBase_ = to;
                // One burst counts as done, so a looping system bursts next a full cycle after
                // this step and a non-looping one does not burst again.
                burstsEmitted_ = 1;
            }
            break;
        }
        // On a tie the burst draws first; this order is part of what makes a seeded run repeat.
        if (burstAt <= rateAt) {
            EmitBurst(uint64_t(burstCount), to - burstAt);
            ++burstsEmitted_;
        } else {
            Spawn(to - rateAt);
            ++rateEmitted_;
        }
    }
    // Checked after the loop, so that a step reaching past the end still emits what was due before
    // it.
    if (to >= end) emitting_ = false;
}

void ParticleSystem::Simulate(double seconds, bool withChildren) {
    if (!withChildren || !gameObject()) {
        Step(seconds);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>())
        system->Step(seconds);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // A lifetime of 0 would divide by zero, so such a particle takes the end values.
    return Lerp(startSize, endSize, p.lifetime > 0 ? float(p.age / p.lifetime) : 1);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = p.lifetime > 0 ? float(p.age / p.lifetime) : 1;
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
            Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
}

void ParticleSystem::Draw(Canvas& canvas) {
    if (spritePath_ != texture) {
        // The path is recorded whatever the load gives, so a texture is loaded when the field
        // changes and not on every draw.
        spritePath_ = texture;
        sprite_ = texture.empty() ? Sprite{} : Sprite::Load(texture);
    }
    const Affine2 world = transform().WorldMatrix();
    for (const Particle& p : particles_) {
        // The object's matrix is applied on the left, so its movement, rotation and scale carry
        // live particles along.
        Affine2 at = world * Affine2::FromTRS({p.position.x, p.position.y, 0}, 0, {1, 1, 1});
        float size = SizeOf(p);
        if (sprite_) {
            DrawStyle style;
            style.tint = ColorOf(p);
            canvas.DrawSprite(sprite_, at, {size, size}, style);
        } else {
            canvas.DrawRect(at, {size, size}, {0.5f, 0.5f}, ColorOf(p));
        }
    }
}

}  // namespace vex
