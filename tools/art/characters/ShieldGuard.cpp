/*
 * Builds a guard with a riot shield and a shotgun in a plain and an upgraded look, poses it and
 * paints the muzzle flash. The shield has its own bone under the torso and no pose moves it
 * directly, so it follows the body. Idle, Shoot and Reload start from Guard, which puts one hand
 * on the trigger and the other behind the shield, and then change angles and shifts. The flash
 * table in Overlay runs in step with the frames of Shoot.
 */
#include "ShieldGuard.h"

#include <algorithm>

#include "Defender.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kShirt = Color::Hex(0x4f6d8c);
const Color kTrouser = Color::Hex(0x3d4f63);
const Color kHelmet = Color::Hex(0x33465c);
const Color kShield = Color::Hex(0xa9b6c2);
const Color kVisor = Color::Hex(0x9fd6f2);

// Trigger and muzzle are in the prop frame, unlike the grip below. The barrel is drawn to end at
// the muzzle's x, so the flash stays on its tip when the length changes.
const Vec2 kTrigger{1, 4};
const Vec2 kShieldGrip{25, -12};  // torso frame, behind the shield
const Vec2 kMuzzle{48, -1};

void AddHelmet(Figure& f, bool upgraded) {
    Path dome;
    dome.MoveTo({-13, -9});
    dome.CubicTo({-14, -31}, {15, -33}, {16, -14});
    dome.LineTo({14, -12});
    dome.LineTo({-6, -11});
    dome.LineTo({-8, -4});
    dome.LineTo({-13, -4});
    dome.Close();
    f.AddPart({"head",
               dome,
               {kHelmet, kHelmet.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f},
               9,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (upgraded) Defender::TrimLine(ink, m, {-11, -15}, {15, -15}, kBrass, 2.4f);
               }});
    Path visor;
    visor.AddRoundPolygon({{4, -21}, {16, -17}, {17, -5}, {9, -3}}, 2.5f);
    f.AddPart({"head",
               visor,
               {kVisor.WithAlpha(0.55f), kVisor.Darker(0.2f).WithAlpha(0.55f), 2.5f, 2, 1.5f, 0.7f},
               9});
    if (upgraded) {
        Path crest;
        crest.AddRoundPolygon({{-8, -26}, {2, -33}, {11, -28}, {8, -25}, {2, -28}, {-5, -23}},
                              1.5f);
        f.AddPart({"head", crest, Defender::Metal(kBrass, 1.5f), 9});
    }
}

void AddShield(Figure& f, bool upgraded) {
    // Held a little ahead of the chest so the face shows behind its edge.
    f.AddBone("shield", "torso", {5, 0});
    Path shield;
    shield.AddRoundRect(10, -44, 25, 70, 7);
    Color face = upgraded ? Color::Hex(0x8494a6) : kShield;
    f.AddPart({"shield",
               shield,
               {face, face.Darker(0.28f), 3.2f, 5, 2.0f, 0.5f},
               14,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   // Viewport, a blue band across and a rim; the upgrade rims it in brass.
                   Path port;
                   port.AddRoundPolygon({m.Apply({14, -39}), m.Apply({31, -39}), m.Apply({31, -31}),
                                         m.Apply({14, -31})},
                                        2);
                   // The outline goes down first and the fill after it, so the fill covers the
                   // inner part of the stroke.
                   ink.Flat(Stroke(port, 1.6f * m.Scale()), kOutline);
                   ink.Flat(port, kVisor.Darker(0.15f), 0.9f);
                   Path band;
                   // The band stops half a unit short of the shield's edges at 10 and 35, leaving
                   // the outline visible.
                   band.AddPolygon({m.Apply({10.5f, -4}), m.Apply({34.5f, -4}), m.Apply({34.5f, 3}),
                                    m.Apply({10.5f, 3})});
                   ink.Flat(band, upgraded ? kBrass : kSteelBlue, 0.95f);
                   Color rim = upgraded ? kBrass : kShield.Lighter(0.35f);
                   ink.Line({m.Apply({13.5f, -26}), m.Apply({13.5f, 21})}, 1.6f, rim, 0.8f);
                   if (upgraded) {
                       // The first corner is repeated at the end because a line through four
                       // points would leave the left side open.
                       std::vector<Vec2> ring{m.Apply({12, -42}), m.Apply({33, -42}),
                                              m.Apply({33, 24}), m.Apply({12, 24}),
                                              m.Apply({12, -42})};
                       ink.Line(ring, 2.2f, kBrass);
                       // Two rows of two studs, kept clear of the viewport above and the band in
                       // the middle.
                       for (float y : {-22.0f, 12.0f})
                           for (float x : {16.0f, 29.0f}) {
                               Path stud;
                               stud.AddCircle(m.Apply({x, y}), 1.8f * m.Scale());
                               ink.Flat(stud, kBrass.Darker(0.2f));
                           }
                       Path emblem;
                       emblem.AddStar(m.Apply({22.5f, -14}), 6.0f * m.Scale(), 2.6f * m.Scale(), 5);
                       ink.Flat(Stroke(emblem, 1.5f * m.Scale()), kOutline);
                       ink.Flat(emblem, kBrass);
                   }
               }});
    if (upgraded) {
        Path spikes;
        // Each spike starts at y = -43, one unit inside the shield's top edge at -44, and rises to
        // -51. Layer 13 against the shield's 14 tucks the bases behind the plate. The middle spike
        // stands on the shield's centre line, 10 + 25 / 2 = 22.5.
        for (float x : {14.0f, 22.5f, 31.0f})
            spikes.AddPolygon({{x - 3.5f, -43}, {x, -51}, {x + 3.5f, -43}});
        f.AddPart({"shield", spikes, Defender::Metal(kSteel, 1.0f), 13});
    }
}

void AddShotgun(Figure& f, bool upgraded) {
    Path body;
    body.AddRoundRect(-6, -3.5f, 22, 7.5f, 2.5f);
    // The barrel runs from 14 to the muzzle at 48. The tube under it uses a width of kMuzzle.x -
    // 20 and so ends 6 units earlier, at 42.
    body.AddRect(14, -2.5f, kMuzzle.x - 14, 3.6f);
    body.AddRect(14, 1.8f, kMuzzle.x - 20, 2.6f);
    f.AddPart(
        {"prop",
         body,
         {kGunMetal, kGunMetal.Darker(0.35f), 2.8f, 2, 1.0f, 0.35f},
         11,
         "",
         [upgraded](Ink& ink, const Affine& m) {
             if (upgraded)
                 Defender::TrimLine(ink, m, {16, -0.8f}, {kMuzzle.x - 1, -0.8f}, kBrass, 1.2f);
         }});
    Path pump;
    pump.AddRoundRect(22, 1, 11, 5, 2);
    f.AddPart({"prop", pump, {kWood, kWoodDark, 2.5f, 1.5f, 0}, 11, "", {}});
}

// Shared stance for all actions but the fall. The far hand holds the trigger and the near hand the
// shield, the reverse of a guard who has both hands on the gun. Callers set angles afterwards and
// give full values, such as 4 + bob for the head, not offsets from the ones set here.
Pose Guard(float bob) {
    HumanoidDef d = ShieldGuard::Proportions();
    Pose p = Defender::Stand(d, bob, -9, 9);
    Humanoid::Reach(p, d, false, "prop", kTrigger, true);
    Humanoid::Reach(p, d, true, "torso", kShieldGrip, true);
    p.Angle("torso", 4).Angle("head", 4);
    return p;
}

}  // namespace

HumanoidDef ShieldGuard::Proportions() {
    HumanoidDef d;
    d.thigh = 19;
    d.shin = 18;
    d.prop = {8, -18};
    return d;
}

Figure ShieldGuard::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kShirt;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x6e8196);
    look.upgraded = upgraded;
    look.bulk = 3.0f;
    Defender::AddBody(f, d, look);
    AddHelmet(f, upgraded);
    AddShotgun(f, upgraded);
    AddShield(f, upgraded);
    return f;
}

std::vector<Pose> ShieldGuard::Idle() {
    std::vector<Pose> out;
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Guard(bob);
        p.Angle("head", 4 + bob);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> ShieldGuard::Shoot() {
    std::vector<Pose> out;
    // k is the share of the recoil in each frame. At 1.0 the gun moves back 4 and up 1 and tips to
    // -9 degrees, the torso straightens from 4 to 1 and the pelvis gives way by 1.5. The first
    // frame is the untouched stance.
    for (float k : {0.0f, 1.0f, 0.5f, 0.15f}) {
        Pose p = Guard(0);
        p.shifts["prop"] = {-4.0f * k, -1.0f * k};
        p.Angle("prop", -9 * k).Angle("torso", 4 - 3 * k);
        p.shifts["pelvis"] = {-1.5f * k, 0};
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> ShieldGuard::Reload() {
    // Racks the pump: the gun tips up, slides back and forward.
    std::vector<Pose> out;
    // Offsets along x for the whole prop bone; the pump is a part of it and does not move
    // separately. Both tables need one entry for each of the five frames.
    const float slide[5] = {0, -4, -7, -3, 0};
    const float tilt[5] = {-6, -14, -16, -10, -3};
    for (int i = 0; i < 5; ++i) {
        Pose p = Guard(1.0f);
        p.Angle("prop", tilt[i]);
        p.shifts["prop"] = {slide[i], 0};
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> ShieldGuard::Dead() {
    return Defender::Fall(Proportions(), {}, -60);
}

void ShieldGuard::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                          int frame, const Affine& place) {
    if (action != "Shoot") return;
    // Nothing on frame 0, the full flash on frame 1 where Shoot recoils most, half of it on frame
    // 2. Frames past 3 reuse the last entry, which is 0; a negative frame would read outside the
    // table.
    const float size[4] = {0, 30, 16, 0};
    Defender::Flash(c, f, p, place, "prop", kMuzzle, size[std::min(frame, 3)],
                    21u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
