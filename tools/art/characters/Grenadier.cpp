/*
 * Builds a figure with a drum-fed launcher in a plain and an upgraded look, and supplies its poses
 * and firing effects. Build puts a Defender body on a Humanoid skeleton, then adds bandolier,
 * headgear and launcher, handing the upgrade flag to each. Aim and Reload fix the hands to points
 * in the "prop" frame, so the hands follow the weapon when it tilts or recoils. The frame order of
 * Shoot must agree with the flash and smoke tables in Overlay.
 */
#include "Grenadier.h"

#include <algorithm>

#include "Defender.h"
#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kShirt = Color::Hex(0xb59a62);
const Color kTrouser = Color::Hex(0x66703a);
const Color kBeret = Color::Hex(0x8e2f35);
const Color kGrenade = Color::Hex(0x5f6e35);
const Color kStrap = Color::Hex(0x5a4630);
const Color kHelmet = Color::Hex(0x66744a);

const Vec2 kTrigger{1, 5};
const Vec2 kFore{19, 4};
const Vec2 kMuzzle{36, -1};

// Centre and radius must already be in drawing coordinates, as no transform is applied here.
// Callers therefore pass m.Apply for the point and multiply the radius by m.Scale.
void Grenade(Ink& ink, Vec2 c, float r, bool brass) {
    Path g;
    g.AddEllipse(c, r, r * 1.15f);
    ink.Shape(g, {kGrenade, kGrenade.Darker(0.3f), 1.8f, r * 0.4f, 0});
    Path cap;
    // The cap's lower edge is at r above the centre while the body reaches 1.15 r, so the two
    // overlap and no gap shows at any size.
    cap.AddRect(c.x - r * 0.45f, c.y - r * 1.55f, r * 0.9f, r * 0.55f);
    ink.Flat(cap, brass ? kBrass : kSteel);
}

void AddHead(Figure& f, bool upgraded) {
    if (upgraded) {
        Path helmet;
        helmet.MoveTo({-12, -12});
        helmet.CubicTo({-12, -30}, {15, -32}, {16, -13});
        helmet.LineTo({18, -11.5f});
        helmet.LineTo({-13.5f, -11.5f});
        helmet.Close();
        f.AddPart({"head",
                   helmet,
                   {kHelmet, kHelmet.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f},
                   9,
                   "",
                   [](Ink& ink, const Affine& m) {
                       // Goggles strapped round the helmet.
                       Defender::TrimLine(ink, m, {-12, -17}, {15, -17}, kBrass, 2.6f);
                       for (float x : {3.0f, 10.5f}) {
                           Path lens;
                           lens.AddCircle(m.Apply({x, -19}), 3.6f * m.Scale());
                           // The dark ring goes first; the lens painted afterwards covers the part
                           // of it that falls inside.
                           ink.Flat(Stroke(lens, 1.8f * m.Scale()), kOutline);
                           ink.Flat(lens, Color::Hex(0xf2a33a));
                       }
                   }});
        // Leaves here so that the beret is not added under the helmet.
        return;
    }
    Path beret;
    beret.AddRoundPolygon({{-12, -14}, {-10, -24}, {2, -28}, {14, -25}, {17, -20}, {12, -17}}, 5);
    f.AddPart({"head",
               beret,
               {kBeret, kBeret.Darker(0.3f), 3.0f, 3.5f, 1.5f, 0.3f},
               9,
               "",
               [](Ink& ink, const Affine& m) {
                   Path badge;
                   badge.AddCircle(m.Apply({-4, -20}), 2.6f * m.Scale());
                   ink.Flat(badge, kBrass);
               }});
}

void AddBandolier(Figure& f, bool upgraded) {
    f.AddPart({"torso", Path(), {}, 7, "", [upgraded](Ink& ink, const Affine& m) {
                   // A strap from the far shoulder to the near hip, grenades along it.
                   std::vector<Vec2> strap{m.Apply({-9, -29}), m.Apply({11, -3})};
                   // A wide dark line under a narrower coloured one leaves an edge of 1.1 on
                   // either side of the strap.
                   ink.Line(strap, 6.0f, kOutline);
                   ink.Line(strap, 3.8f, kStrap);
                   // Positions are fractions of the strap between its transformed ends, so the
                   // grenades stay on it when the torso leans.
                   for (float t : {0.2f, 0.45f, 0.7f})
                       Grenade(ink, Lerp(strap[0], strap[1], t) + Vec2{1.5f, 1}, 3.2f * m.Scale(),
                               upgraded);
                   if (upgraded)
                       for (float x : {-8.0f, -2.5f})
                           Grenade(ink, m.Apply({x, 0.5f}), 3.0f * m.Scale(), true);
               }});
}

void AddLauncher(Figure& f, bool upgraded) {
    Path stock;
    stock.AddRoundPolygon({{-15, -2}, {-3, -3}, {-3, 4}, {-14, 7}}, 2);
    f.AddPart({"prop", stock, {kWood, kWoodDark, 2.8f, 2.5f, 0}, 11});
    Path tube;
    tube.AddRoundRect(-4, -4, 16, 9, 2.5f);
    tube.AddRoundRect(18, -5.5f, kMuzzle.x - 18, 9, 2.5f);
    // This bar joins the rear body, which ends at x = 12, to the barrel, which starts at 18.
    // Spanning 10 to 20, it overlaps both by 2.
    tube.AddRect(10, -3, 10, 6);
    f.AddPart({"prop",
               tube,
               {kGunMetal, kGunMetal.Darker(0.35f), 2.8f, 2, 1.0f, 0.35f},
               11,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (upgraded) {
                       Defender::TrimLine(ink, m, {20, -5}, {20, 3.5f}, kBrass, 2.0f);
                       Defender::TrimLine(ink, m, {kMuzzle.x - 2, -5}, {kMuzzle.x - 2, 3.5f},
                                          kBrass, 2.0f);
                   }
               }});
    // The revolving drum, the launcher's silhouette.
    Path drum;
    // Reaches from x = 5 to 20 and from y = -7 to 9, enough to cover the joint between rear body
    // and barrel.
    drum.AddRoundRect(5, -7, 15, 16, 5);
    Color drumColor = upgraded ? Color::Hex(0x6b7380) : kGunMetal.Lighter(0.12f);
    f.AddPart({"prop", drum, Defender::Metal(drumColor, 2.5f), 11, "",
               [upgraded](Ink& ink, const Affine& m) {
                   for (float y : {-3.0f, 1.0f, 5.0f})
                       ink.Line({m.Apply({7, y}), m.Apply({18, y})}, 1.3f, kOutline, 0.6f);
                   if (upgraded) Defender::TrimLine(ink, m, {5.5f, -5}, {19.5f, -5}, kBrass, 2.0f);
               }});
    // Grenade held in the far hand while loading.
    f.AddPart({"armB_lower", Path(), {}, 12, "handGrenade", [](Ink& ink, const Affine& m) {
                   Grenade(ink, m.Apply({0, 19}), 5.5f * m.Scale(), true);
               }});
}

Pose Aim(float bob) {
    HumanoidDef d = Grenadier::Proportions();
    Pose p = Defender::Stand(d, bob, -8, 9);
    // Reach only records a target in the weapon's frame. Angles and shifts may still change
    // afterwards, as they do below and in Shoot, and the hands keep their place on the gun.
    Humanoid::Reach(p, d, false, "prop", kFore, true);
    Humanoid::Reach(p, d, true, "prop", kTrigger, true);
    p.Angle("torso", 3).Angle("head", 5).Angle("prop", -4);
    return p;
}

}  // namespace

HumanoidDef Grenadier::Proportions() {
    // With the default ankle of 4 the hips stand at 41 instead of 43, and the weapon joint sits 2
    // lower than the default.
    HumanoidDef d;
    d.thigh = 19;
    d.shin = 18;
    d.prop = {4, -19};
    return d;
}

Figure Grenadier::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kShirt;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x7d6f52);
    look.upgraded = upgraded;
    look.bulk = 2.0f;
    Defender::AddBody(f, d, look);
    AddBandolier(f, upgraded);
    AddHead(f, upgraded);
    AddLauncher(f, upgraded);
    return f;
}

std::vector<Pose> Grenadier::Idle() {
    std::vector<Pose> out;
    // Rises and falls through the same 0.8, so the loop closes without a jump; the head nods by
    // the same amount.
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Aim(bob);
        p.Angle("head", 5 + bob);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Grenadier::Shoot() {
    // A lobbing shot: the muzzle kicks up.
    std::vector<Pose> out;
    // k is the strength of the recoil. At 1 the weapon slides back 3 and up 1 and its angle goes
    // from -4 to -20, while the torso rocks from 3 to -2; the first frame is the plain aim.
    for (float k : {0.0f, 1.0f, 0.6f, 0.2f}) {
        Pose p = Aim(0);
        p.shifts["prop"] = {-3.0f * k, -1.0f * k};
        p.Angle("prop", -4 - 16 * k).Angle("torso", 3 - 5 * k);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Grenadier::Reload() {
    // Drum swung out, a grenade from the belt fed into it.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // The tables share the frame index. Entries of `hand` count only where onGun is false, which
    // is also where the grenade shows: at the belt in frame 1, then lifted towards the gun in
    // frame 2. The empty entries are never read.
    const Vec2 hand[5] = {{}, {6, 0}, {14, -12}, {}, {}};
    const bool onGun[5] = {true, false, false, true, true};
    const bool grenade[5] = {false, true, true, false, false};
    // Positive angles dip the muzzle. It stays low while loading and ends at 4, close to the -4 of
    // the aiming pose.
    const float tilt[5] = {18, 22, 22, 18, 4};
    for (int i = 0; i < 5; ++i) {
        Pose p = Defender::Stand(d, 1.0f, -8, 9);
        Humanoid::Reach(p, d, true, "prop", kTrigger, true);
        if (onGun[i])
            Humanoid::Reach(p, d, false, "prop", Vec2{12, 8}, true);
        else
            Humanoid::Reach(p, d, false, "torso", hand[i], true);
        if (grenade[i]) p.tags.insert("handGrenade");
        p.Angle("prop", tilt[i]).Angle("torso", 6).Angle("head", 16);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Grenadier::Dead() {
    return Defender::Fall(Proportions(), {}, -60);
}

void Grenadier::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place) {
    if (action != "Shoot") return;
    const float flash[4] = {0, 26, 12, 0};
    // Smoke thickens while the flash dies: frame 1 has flash 26 and smoke 0.1, frame 3 no flash
    // and smoke 0.8.
    const float smoke[4] = {0, 0.1f, 0.45f, 0.8f};
    if (frame > 0) {
        Ink ink(c);
        // Taken through the posed weapon, so the smoke follows the recoil, 6 ahead of the muzzle.
        Vec2 m = f.Socket(p, place, "prop", kMuzzle + Vec2{6, 0});
        effects::Smoke(ink, m, 9, smoke[std::min(frame, 3)], 40u);
    }
    // The index is capped at 3, so later frames reuse the last entry instead of reading past the
    // table. The seed changes with the frame, whereas the smoke keeps one seed throughout.
    Defender::Flash(c, f, p, place, "prop", kMuzzle, flash[std::min(frame, 3)],
                    41u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
