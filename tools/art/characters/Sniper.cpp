/*
 * Builds a kneeling marksman in a shaggy hood and cape with a long rifle, in a plain and an
 * upgraded look, poses it and paints the muzzle flash. Hand targets and muzzle are points on the
 * rifle's own "prop" bone, so hands and flash follow the weapon as it tilts. Idle and Shoot vary
 * the stance from Aim, while Reload builds its own because the near hand travels. The loose
 * strands come from a seeded generator, which keeps them identical from frame to frame.
 */
#include "Sniper.h"

#include <algorithm>

#include "Defender.h"
#include "Rng.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kShirt = Color::Hex(0x6b7a45);
const Color kTrouser = Color::Hex(0x59603b);
const Color kGhillie = Color::Hex(0x5f7d3a);
const Color kGhillieDark = Color::Hex(0x44592a);
const Color kGhillieLight = Color::Hex(0x93a552);
const Color kStock = Color::Hex(0x6e4a2c);
const Color kCoil = Color::Hex(0x52e0ff);

const Vec2 kTrigger{1, 4};
const Vec2 kFore{22, 3};
const Vec2 kBolt{9, -4};
const Vec2 kMuzzle{66, -1};

// Shaggy strands hanging from an edge: short lines in three greens.
void Strands(Ink& ink, const Affine& m, Vec2 from, Vec2 to, float length, unsigned seed) {
    // The generator restarts from the same seed on each call. Without that the strands would jump
    // about whenever the figure is drawn again.
    Rng rng(seed);
    const Color tones[3] = {kGhillieDark, kGhillie, kGhillieLight};
    for (int i = 0; i <= 8; ++i) {
        Vec2 a = Lerp(from, to, static_cast<float>(i) / 8.0f);
        // Braces evaluate from left to right, so the sideways draw always comes before the length
        // draw. Swapping them or adding a draw changes the look of all the strands.
        Vec2 b = a + Vec2{rng.Range(-2.5f, 2.5f), length * rng.Range(0.6f, 1.0f)};
        ink.Line({m.Apply(a), m.Apply(b)}, 2.2f, kOutline, 0.8f);
        ink.Line({m.Apply(a), m.Apply(b)}, 1.3f, tones[i % 3]);
    }
}

void AddHood(Figure& f, bool upgraded) {
    Path hood;
    hood.AddRoundPolygon({{-14, -2},
                          {-15, -18},
                          {-6, -27},
                          {6, -28},
                          {15, -21},
                          {16, -15},
                          {9, -17},
                          {4, -11},
                          {-2, -4},
                          {-6, 2}},
                         4);
    f.AddPart({"head",
               hood,
               {kGhillie, kGhillieDark, 3.0f, 5, 1.5f, 0.3f},
               9,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   Strands(ink, m, {-14, -4}, {-6, 1}, 8, 5);
                   // -5 sends these strands upwards from the crown. Each edge has its own seed, so
                   // the edges do not repeat one pattern.
                   Strands(ink, m, {-6, -26}, {12, -22}, -5, 6);
                   if (upgraded) {
                       // Brass-rimmed monocle over the aiming eye.
                       Path rim;
                       rim.AddCircle(m.Apply({8, -13}), 4.6f * m.Scale());
                       ink.Flat(Stroke(rim, 2.0f * m.Scale()), kOutline);
                       ink.Flat(rim, kBrass);
                       Path lens;
                       // The lens of 2.8 on a disc of 4.6 leaves a brass ring 1.8 wide.
                       lens.AddCircle(m.Apply({8, -13}), 2.8f * m.Scale());
                       ink.Flat(lens, Color::Hex(0xe2452b));
                       ink.Line({m.Apply({3.5f, -13}), m.Apply({-4, -15})}, 1.4f, kBrass);
                   }
               }});
}

void AddCape(Figure& f) {
    Path cape;
    cape.AddRoundPolygon(
        {{-16, -30}, {6, -33}, {9, -24}, {-2, -18}, {-6, -8}, {-17, -4}, {-19, -18}}, 3);
    f.AddPart(
        {"torso", cape, {kGhillie, kGhillieDark, 3.0f, 4, 0}, 7, "", [](Ink& ink, const Affine& m) {
             Strands(ink, m, {-18, -6}, {-5, -9}, 7, 9);
             Strands(ink, m, {-3, -18}, {8, -24}, 5, 10);
         }});
}

void AddRifle(Figure& f, bool upgraded) {
    Path stock;
    stock.AddRoundPolygon({{-19, -2}, {-3, -3.5f}, {-2, 3}, {-9, 3}, {-12, 7}, {-19, 6}}, 2);
    f.AddPart({"prop", stock, {kStock, kStock.Darker(0.3f), 2.8f, 2.5f, 0}, 11});
    Path body;
    body.AddRoundRect(-4, -3.5f, 30, 7, 2.5f);
    // The barrel starts at 24, inside the receiver, and ends at kMuzzle.x - 3 = 63. The brake
    // begins at 60, so the two overlap and no gap opens when the muzzle point is moved.
    body.AddRect(24, -2, kMuzzle.x - 27, 3.4f);
    body.AddRoundRect(kMuzzle.x - 6, -3, 7, 5, 1.2f);  // muzzle brake
    f.AddPart({"prop",
               body,
               {kGunMetal, kGunMetal.Darker(0.35f), 2.8f, 2, 1.0f, 0.35f},
               11,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (!upgraded) return;
                   // Energy coils along the barrel.
                   for (float x : {32.0f, 40.0f, 48.0f, 56.0f}) {
                       std::vector<Vec2> pts{m.Apply({x, -4}), m.Apply({x + 3, -4}),
                                             m.Apply({x + 3, 3}), m.Apply({x, 3})};
                       Path coil;
                       coil.AddPolygon(pts);
                       ink.Flat(Stroke(coil, 1.4f * m.Scale()), kOutline);
                       ink.Flat(coil, kCoil);
                   }
                   Defender::TrimLine(ink, m, {-3, 1.5f}, {25, 1.5f}, kBrass, 1.4f);
               }});
    Path scope;
    scope.AddRoundRect(1, -10.5f, 19, 5, 2.5f);
    scope.AddRoundRect(-1, -11.5f, 5, 7, 1.5f);
    scope.AddRoundRect(17, -12, 5, 8, 1.5f);
    // The mount reaches down to y = -3, half a unit into the receiver's top at -3.5, which joins
    // the scope to the gun.
    scope.AddRect(8, -6, 3, 3);
    Color scopeColor = upgraded ? kBrass : kGunMetal.Lighter(0.1f);
    f.AddPart({"prop", scope, Defender::Metal(scopeColor, 1.5f), 11, "",
               [upgraded](Ink& ink, const Affine& m) {
                   std::vector<Vec2> pts{m.Apply({20.5f, -11}), m.Apply({22, -11}),
                                         m.Apply({22, -5}), m.Apply({20.5f, -5})};
                   Path l;
                   l.AddPolygon(pts);
                   ink.Flat(l, upgraded ? kCoil : Color::Hex(0x9fd6f2));
               }});
}

// The far hand supports the barrel and the near hand holds the trigger. Idle and Shoot set the
// prop angle again as a full value starting from this -10, so a new resting tilt has to be entered
// in all three places.
Pose Aim(float bob) {
    HumanoidDef d = Sniper::Proportions();
    Pose p = Defender::Kneel(d, bob);
    Humanoid::Reach(p, d, false, "prop", kFore, true);
    Humanoid::Reach(p, d, true, "prop", kTrigger, true);
    p.Angle("torso", 10).Angle("head", 4);
    p.Angle("prop", -10);
    return p;
}

}  // namespace

HumanoidDef Sniper::Proportions() {
    HumanoidDef d;
    d.prop = {3, -23};
    return d;
}

Figure Sniper::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kShirt;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x6b7d5a);
    look.upgraded = upgraded;
    Defender::AddBody(f, d, look);
    AddCape(f);
    AddHood(f, upgraded);
    AddRifle(f, upgraded);
    return f;
}

std::vector<Pose> Sniper::Idle() {
    std::vector<Pose> out;
    for (float bob : {0.0f, 0.6f, 1.2f, 0.6f}) {
        Pose p = Aim(bob);
        p.Angle("prop", -10 - 0.4f * bob);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Sniper::Shoot() {
    std::vector<Pose> out;
    // k scales the recoil: at 1.0 the rifle moves back 6 and up 1.5 and its tilt goes from -10 to
    // -22, while the torso drops from 10 to 3 degrees and the head from 4 to -2. The values then
    // fall so that the last frame is nearly back in the aim.
    for (float k : {0.0f, 1.0f, 0.55f, 0.2f}) {
        Pose p = Aim(0);
        p.shifts["prop"] = {-6.0f * k, -1.5f * k};
        p.Angle("prop", -10 - 12 * k).Angle("torso", 10 - 7 * k).Angle("head", 4 - 6 * k);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Sniper::Reload() {
    // Works the bolt: the near hand leaves the trigger, pulls the bolt back and pushes it home.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // The hand goes from the trigger to the bolt, pulls it from x = 9 back to x = 2, returns it
    // and takes the trigger again. Only the hand moves; the rifle parts stay as they are apart
    // from the tilt.
    const Vec2 hand[5] = {kTrigger, kBolt + Vec2{0, 1}, kBolt + Vec2{-7, 0}, kBolt + Vec2{0, 1},
                          kTrigger};
    // The muzzle sinks to level while the bolt is open and ends at -8, close to the -10 of Aim, so
    // the next action starts without a visible jump.
    const float tilt[5] = {-6, -2, 0, -2, -8};
    for (int i = 0; i < 5; ++i) {
        Pose p = Defender::Kneel(d, 0.6f);
        Humanoid::Reach(p, d, false, "prop", kFore, true);
        Humanoid::Reach(p, d, true, "prop", hand[i], true);
        p.Angle("torso", 10).Angle("head", 10).Angle("prop", tilt[i]);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Sniper::Dead() {
    return Defender::Fall(Proportions(), {}, -80, true);
}

void Sniper::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                     int frame, const Affine& place) {
    if (action != "Shoot") return;
    // Matches the four frames of Shoot: no flash before the shot, the largest with the strongest
    // recoil, then 18 and none. Later frames are held on the last entry, and frame must not be
    // negative.
    const float size[4] = {0, 34, 18, 0};
    Defender::Flash(c, f, p, place, "prop", kMuzzle, size[std::min(frame, 3)],
                    31u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
