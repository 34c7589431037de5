/*
 * Paints effect frames as stacks of simple paths, with pale cores laid over wider, deeper-coloured
 * shapes, so the order of the draw calls matters. The seeded functions start their own Rng on each
 * call and take values from it in sequence, so adding or moving a random draw changes the shapes
 * that follow. The explosion and the smoke puff paint on a temporary canvas the size of the target
 * and then blend it in with one opacity. Time-driven effects keep no state between frames;
 * everything follows from `t` and the seed.
 */
#include "Effects.h"

#include <algorithm>

#include "Rng.h"

namespace vex::art::effects {

void MuzzleFlash(Ink& ink, Vec2 muzzle, float angleDeg, float size, unsigned seed) {
    Rng rng(seed);
    Affine m = Affine::Translate(muzzle) * Affine::Rotate(angleDeg);
    auto burst = [&](float len, float width, int spikes) {
        std::vector<Vec2> pts;
        for (int i = 0; i < spikes * 2; ++i) {
            float t = Radians(360.0f * static_cast<float>(i) / static_cast<float>(spikes * 2));
            float r = (i % 2 == 0) ? rng.Range(0.75f, 1.0f) : rng.Range(0.3f, 0.45f);
            // Stretched forward: the flash leaves the barrel.
            float fx = std::cos(t), fy = std::sin(t);
            // Points behind the muzzle get 35% of the length, then the whole burst moves forward
            // by a quarter. With len 40 the tip lies 40 to 50 ahead, and nothing reaches further
            // back than 4 behind.
            float along = fx > 0 ? len : len * 0.35f;
            pts.push_back(m.Apply({(fx * along * r) + len * 0.25f, fy * width * r}));
        }
        Path p;
        p.AddPolygon(pts);
        return p;
    };
    Path outer = burst(size, size * 0.55f, 7);
    // The rim goes down first so that the fill covers whatever part of it falls inside the burst.
    ink.Flat(Stroke(outer, 2.0f * ink.Scale()), Color::Hex(0xff8a1c), 0.9f);
    ink.Flat(outer, Color::Hex(0xffb627));
    ink.Flat(burst(size * 0.7f, size * 0.38f, 6), Color::Hex(0xffe66b));
    Path core;
    core.AddEllipse(m.Apply({size * 0.22f, 0}), size * 0.26f, size * 0.16f, angleDeg);
    ink.Flat(core, Color::Hex(0xfffbe8));
}

void Explosion(Ink& ink, Vec2 c, float radius, float t, unsigned seed) {
    Rng rng(seed);
    const Color fire = Color::Hex(0xff8d1f), hot = Color::Hex(0xffe25c), core = Color::Hex(0xfffbe0);
    const Color smoke = Color::Hex(0x6f6a66), smokeLight = Color::Hex(0x9a948e);
    // Starts at half size and reaches full size at t = 0.4.
    float grow = 0.5f + 0.5f * std::min(1.0f, t * 2.5f);
    // The fire is gone from t = 0.625 on.
    float fireAmount = std::clamp(1.0f - t * 1.6f, 0.0f, 1.0f);
    // Smoke is absent at t = 0, peaks at 0.85 when t = 0.5 and falls to 0.1 at t = 1, where `fade`
    // thins it further to a quarter of that.
    float smokeAmount = std::clamp(t * 2.0f, 0.0f, 1.0f) * std::clamp(1.6f - t * 1.5f, 0.0f, 1.0f);
    float fade = std::clamp(1.25f - t, 0.0f, 1.0f);
    // Smoke puffs rise and drift behind the fireball as it burns out.
    if (smokeAmount > 0.0f) {
        for (int i = 0; i < 9; ++i) {
            float a = Radians(rng.Range(0.0f, 360.0f));
            float d = radius * rng.Range(0.2f, 0.6f) * grow;
            Vec2 p = c + Vec2{std::cos(a) * d, std::sin(a) * d * 0.7f - radius * 0.35f * t};
            float r = radius * rng.Range(0.28f, 0.42f) * (0.6f + 0.6f * t);
            Path puff;
            puff.AddCircle(p, r);
            InkStyle st{smokeLight.Mix(smoke, t), smoke.Darker(0.2f), 2.5f * fade, r * 0.35f, 0};
            Canvas& cv = ink.Target();
            // A layer per puff lets its fill and outline fade as one shape, while overlapping
            // puffs still build up into denser smoke.
            Canvas layer(cv.Width(), cv.Height());
            Ink li(layer, ink.Scale());
            li.Shape(puff, st);
            cv.Draw(layer, Affine{}, smokeAmount * fade);
        }
    }
    if (fireAmount > 0.0f) {
        // A separate generator keeps the fireball's rim the same whether or not the smoke loop ran
        // and used up values; at t = 0 it does not run.
        Rng spikes(seed + 7);
        std::vector<Vec2> pts;
        int n = 14;
        for (int i = 0; i < n * 2; ++i) {
            float a = Radians(360.0f * static_cast<float>(i) / static_cast<float>(n * 2));
            float r = radius * grow * ((i % 2 == 0) ? spikes.Range(0.8f, 1.0f) : spikes.Range(0.55f, 0.7f));
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
        }
        Path ball;
        ball.AddRoundPolygon(pts, radius * 0.08f);
        Canvas& cv = ink.Target();
        Canvas layer(cv.Width(), cv.Height());
        Ink li(layer, ink.Scale());
        li.Shape(ball, {fire, Color::Hex(0xe0521a), 3.0f, radius * 0.25f, 0});
        Path mid;
        mid.AddCircle(c + Vec2{-radius * 0.08f, -radius * 0.08f}, radius * grow * 0.5f);
        li.Flat(mid, hot);
        Path centre;
        centre.AddCircle(c + Vec2{-radius * 0.12f, -radius * 0.12f}, radius * grow * 0.26f * (1.0f - t));
        li.Flat(centre, core);
        // The factor 2.2 keeps the ball fully opaque until about t = 0.34, after which it fades
        // out by 0.625.
        cv.Draw(layer, Affine{}, std::min(1.0f, fireAmount * 2.2f));
    }
}

}  // namespace vex::art::effects

namespace vex::art::effects {

void Zap(Ink& ink, Vec2 a, Vec2 b, float width, unsigned seed) {
    Rng rng(seed);
    Vec2 d = b - a;
    float len = d.Length();
    // Also protects the division by `len` below when both ends coincide.
    if (len < 1.0f) return;
    Vec2 n{-d.y / len, d.x / len};
    auto bolt = [&](Vec2 from, Vec2 to, int steps, float jitter) {
        std::vector<Vec2> pts{from};
        for (int i = 1; i < steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            // Only inner points are pushed sideways, so the bolt still starts and ends exactly on
            // the given points.
            pts.push_back(Lerp(from, to, t) + n * rng.Range(-jitter, jitter));
        }
        pts.push_back(to);
        return pts;
    };
    // About one kink per 12 pixels: a length of 120 gives 10 steps and 11 points. The minimum of 4
    // steps leaves at least 5 points, which the fork choice below relies on.
    int steps = std::max(4, static_cast<int>(len / 12.0f));
    std::vector<Vec2> main = bolt(a, b, steps, width * 2.2f);
    ink.Line(main, width * 3.2f, Color::Hex(0x3fd8ff), 0.35f);
    ink.Line(main, width * 1.7f, Color::Hex(0x7fe9ff), 0.9f);
    ink.Line(main, width * 0.7f, Color::Hex(0xf4feff));
    for (int i = 0; i < 3; ++i) {
        // Forks start at an inner point: with 11 points the random part is at most 8, so k lies in
        // 1..9 and misses both ends.
        size_t k = 1 + static_cast<size_t>(rng.Int(0, static_cast<int>(main.size()) - 3));
        Vec2 from = main[k];
        // A fork runs 12 to 22% of the way along the bolt's direction and up to 15% of its length
        // to either side.
        Vec2 to = from + d * (rng.Range(0.12f, 0.22f)) + n * rng.Range(-1.0f, 1.0f) * len * 0.15f;
        std::vector<Vec2> fork = bolt(from, to, 3, width * 1.2f);
        ink.Line(fork, width * 1.0f, Color::Hex(0x7fe9ff), 0.85f);
        ink.Line(fork, width * 0.4f, Color::Hex(0xf4feff));
    }
}

void Flame(Ink& ink, Vec2 origin, float angleDeg, float length, float width, float t,
           unsigned seed) {
    Rng rng(seed);
    Affine m = Affine::Translate(origin) * Affine::Rotate(angleDeg);
    auto tongue = [&](float len, float wid, float wobble) {
        // Upper and lower edges swell out from the nozzle and lick back to a point.
        std::vector<Vec2> top, bottom;
        const int n = 10;
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / n;
            // The swell peaks at u = 0.4 and is back to zero from u = 0.8. For wid 20 the
            // half-width, before jitter, goes from 2.5 at the nozzle to 8.6 and back to 2.5.
            float swell = std::sin(std::min(1.0f, u * 1.25f) * kPi) * (0.35f + 0.65f * u);
            // `t` shifts the wave by one full cycle over 0..1, so with a fixed seed the animation
            // loops. Scaling by `u` holds the flame still at the nozzle.
            float lick = std::sin((u * 3.0f + t) * 2.0f * kPi) * wobble * u;
            float r = wid * 0.5f * (0.25f + swell) + rng.Range(-0.06f, 0.06f) * wid * u;
            top.push_back(m.Apply({u * len, -r + lick}));
            bottom.push_back(m.Apply({u * len * 0.96f, r + lick * 0.6f}));
        }
        std::vector<Vec2> pts = top;
        pts.push_back(m.Apply({len * 1.05f, std::sin(t * 2.0f * kPi) * wobble}));
        // The lower edge is added backwards so that the outline runs out along the top, round the
        // tip and home without crossing itself.
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) pts.push_back(*it);
        Path p;
        p.AddRoundPolygon(pts, wid * 0.08f);
        return p;
    };
    Path outer = tongue(length, width, width * 0.18f);
    ink.Flat(Stroke(outer, 2.5f * ink.Scale()), Color::Hex(0xb8321a), 0.9f);
    ink.Flat(outer, Color::Hex(0xf0652a));
    ink.Flat(tongue(length * 0.82f, width * 0.7f, width * 0.14f), Color::Hex(0xffa534));
    ink.Flat(tongue(length * 0.55f, width * 0.4f, width * 0.1f), Color::Hex(0xffe27a));
    ink.Flat(tongue(length * 0.28f, width * 0.18f, 0), Color::Hex(0xfffbe8));
}

void Smoke(Ink& ink, Vec2 c, float radius, float t, unsigned seed) {
    Rng rng(seed);
    float fade = std::clamp(1.0f - t, 0.0f, 1.0f);
    if (fade <= 0.0f) return;
    Canvas& cv = ink.Target();
    // All puffs share one layer, so they fade as a single cloud and their overlaps don't show
    // through.
    Canvas layer(cv.Width(), cv.Height());
    Ink li(layer, ink.Scale());
    float grow = 0.7f + 0.6f * t;
    for (int i = 0; i < 6; ++i) {
        float a = Radians(rng.Range(0.0f, 360.0f));
        float d = radius * rng.Range(0.1f, 0.55f) * grow;
        Vec2 p = c + Vec2{std::cos(a) * d, std::sin(a) * d * 0.7f - radius * 0.4f * t};
        float r = radius * rng.Range(0.35f, 0.55f) * grow;
        Path puff;
        puff.AddCircle(p, r);
        li.Shape(puff, {Color::Hex(0xb9b3ab), Color::Hex(0x8a847e), 2.5f, r * 0.35f, 0});
    }
    cv.Draw(layer, Affine{}, fade);
}

void Glow(Ink& ink, Vec2 c, float radius, Color color, float strength) {
    for (int i = 0; i < 4; ++i) {
        // Radii shrink to 1, 0.78, 0.56 and 0.34 of the full size; the faint discs overlap towards
        // the middle, which makes the glow strongest there.
        float k = 1.0f - static_cast<float>(i) * 0.22f;
        Path disc;
        disc.AddCircle(c, radius * k);
        ink.Flat(disc, color, 0.18f * strength);
    }
    Path core;
    core.AddCircle(c, radius * 0.3f);
    ink.Flat(core, color.Lighter(0.7f), 0.8f * strength);
}

void Sparks(Ink& ink, Vec2 c, float radius, float t, Color color, unsigned seed) {
    Rng rng(seed);
    float fade = std::clamp(1.2f - t, 0.0f, 1.0f);
    if (t < 0.35f) {
        Path flash;
        flash.AddStar(c, radius * (0.5f + t), radius * 0.22f, 8, rng.Range(0.0f, 45.0f));
        ink.Flat(flash, color, 0.9f);
        Path core;
        core.AddCircle(c, radius * 0.22f * (1.0f - t));
        ink.Flat(core, Color::Hex(0xfffbe8));
    }
    for (int i = 0; i < 8; ++i) {
        float a = Radians(rng.Range(0.0f, 360.0f));
        Vec2 dir{std::cos(a), std::sin(a)};
        // Sparks fly outwards and shorten: with radius 20 they span 4 to 11 at t = 0 and 22 to
        // 25.5 at t = 1.
        float r0 = radius * (0.2f + 0.9f * t), r1 = r0 + radius * 0.35f * (1.0f - t * 0.5f);
        ink.Line({c + dir * r0, c + dir * r1}, 2.2f * fade + 0.6f, color, fade);
    }
}

}  // namespace vex::art::effects
