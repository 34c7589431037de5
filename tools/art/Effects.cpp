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
            float along = fx > 0 ? len : len * 0.35f;
            pts.push_back(m.Apply({(fx * along * r) + len * 0.25f, fy * width * r}));
        }
        Path p;
        p.AddPolygon(pts);
        return p;
    };
    Path outer = burst(size, size * 0.55f, 7);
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
    float grow = 0.35f + 0.65f * std::min(1.0f, t * 2.2f);
    float fireAmount = std::clamp(1.0f - t * 1.6f, 0.0f, 1.0f);
    float smokeAmount = std::clamp(t * 2.0f, 0.0f, 1.0f) * std::clamp(1.6f - t * 1.5f, 0.0f, 1.0f);
    float fade = std::clamp(1.25f - t, 0.0f, 1.0f);
    // Smoke puffs rise and drift as the fire burns out.
    if (fireAmount > 0.0f) {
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
        cv.Draw(layer, Affine{}, std::min(1.0f, fireAmount * 1.4f));
    }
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
            Canvas layer(cv.Width(), cv.Height());
            Ink li(layer, ink.Scale());
            li.Shape(puff, st);
            cv.Draw(layer, Affine{}, smokeAmount * fade);
        }
    }
}

}  // namespace vex::art::effects
