/*
 * Draws a gunner and his wheeled gun as one figure, with the gun on its own bones under "ground"
 * so that it can recoil or stand still apart from the man. Gunner supplies the base pose for
 * idling, shooting and reloading, while the death clip starts from Defender::Fall and cancels its
 * motion on the gun. The placement constants are shared by the drawn parts, the hand targets and
 * the muzzle effects, so moving one moves them together.
 */
#include "Cannoneer.h"

#include <algorithm>

#include "Defender.h"
#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kCoat = Color::Hex(0x7d5b3b);
const Color kTrouser = Color::Hex(0x4f5632);
const Color kHelmet = Color::Hex(0x5e6a45);
const Color kMuff = Color::Hex(0xc2452f);
const Color kIron = Color::Hex(0x3f454d);
const Color kBronze = Color::Hex(0xb07a3a);

// The frames nest: the barrel pivot lies at (22, 0) + (1, -24) = (23, -24) on the ground frame
// while the gun is at rest. Y points down, so negative values are above the ground.
const Vec2 kCannonAt{22, 0};   // ground frame
const Vec2 kBarrelAt{1, -24};  // cannon frame
const float kElevation = -7;
const Vec2 kMuzzle{50, 0};   // barrel frame
const Vec2 kBreech{6, -29};  // ground frame: the near hand on the breech handle
const Vec2 kPile{-36, -5};   // ground frame

// Centre and radius are in canvas units, so callers apply the transform and scale first. The
// shading offsets grow with r.
void Ball(Ink& ink, Vec2 c, float r) {
    Path b;
    b.AddCircle(c, r);
    ink.Shape(b, {kIron, kIron.Darker(0.35f), 2.2f, r * 0.45f, r * 0.25f, 0.35f});
}

void AddHead(Figure& f, bool upgraded) {
    Path helmet;
    helmet.MoveTo({-12, -12});
    helmet.CubicTo({-12, -30}, {15, -32}, {16, -13});
    helmet.LineTo({19, -11});
    helmet.LineTo({-14, -11});
    helmet.Close();
    f.AddPart({"head",
               helmet,
               {kHelmet, kHelmet.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f},
               9,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (upgraded) Defender::TrimLine(ink, m, {-12, -14}, {16.5f, -14}, kBrass, 2.6f);
                   // Ear defenders on a band.
                   Path muff;
                   // Sits over the ear that Defender::AddBody paints at (-2, -11). Both radii are
                   // larger than the ear's and the helmet is on layer 9, above the face on 8, so
                   // the ear is hidden.
                   muff.AddEllipse(m.Apply({-3, -10}), 3.6f * m.Scale(), 4.6f * m.Scale());
                   ink.Shape(muff, {kMuff, kMuff.Darker(0.3f), 2.2f, 1.5f, 0});
               }});
}

void AddPile(Figure& f) {
    f.AddPart({"ground", Path(), {}, 1, "", [](Ink& ink, const Affine& m) {
                   float r = 5.5f * m.Scale();
                   // The lower two balls are 12 apart with radius 5.5, leaving a gap of 1, and the
                   // third rests in the dip between them, 9 higher.
                   Ball(ink, m.Apply(kPile + Vec2{-6, 0}), r);
                   Ball(ink, m.Apply(kPile + Vec2{6, 0}), r);
                   Ball(ink, m.Apply(kPile + Vec2{0, -9}), r);
               }});
    // A ball in the near hand, bound to the "handBall" tag, which Reload inserts in the frames
    // where he carries one.
    f.AddPart({"armF_lower", Path(), {}, 13, "handBall", [](Ink& ink, const Affine& m) {
                   Ball(ink, m.Apply({0, 16}), 5.5f * m.Scale());
               }});
}

void AddCannon(Figure& f, bool upgraded) {
    f.AddBone("cannon", "ground", kCannonAt);
    // The barrel hangs from the cannon bone, so a shift of the cannon carries both, while turning
    // the barrel leaves carriage and wheel alone.
    f.AddBone("barrel", "cannon", kBarrelAt, kElevation);
    // Carriage trail down to the ground behind the wheel.
    Path trail;
    trail.AddRoundPolygon({{-26, -3}, {-24, -8}, {4, -28}, {9, -21}, {-16, 0}, {-26, 0}}, 2);
    f.AddPart({"cannon", trail, {kWood, kWoodDark, 3.0f, 3, 0}, 14});
    Color barrelColor = upgraded ? kBronze : kIron;
    Path barrel;
    // The tube ends at 47 and the swell covers 43 to 51, so they overlap without a seam. Both
    // follow kMuzzle.x, as do the brake and the flash.
    barrel.AddTaper({-13, 0}, {kMuzzle.x - 3, 0}, 11.5f, 7.5f);
    barrel.AddCircle({-14, 0}, 6);                        // cascabel
    barrel.AddRoundRect(kMuzzle.x - 7, -9.5f, 8, 19, 3);  // muzzle swell
    f.AddPart({"barrel",
               barrel,
               {barrelColor, barrelColor.Darker(0.35f), 3.2f, 4, 2.0f, 0.35f},
               15,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (!upgraded) {
                       ink.Line({m.Apply({8, -8}), m.Apply({8, 8})}, 1.6f, kOutline, 0.5f);
                       return;
                   }
                   // The bands shorten with the tapering barrel: half-lengths are 8.5, 7.66 and
                   // 6.82.
                   for (float x : {0.0f, 14.0f, 28.0f})
                       Defender::TrimLine(ink, m, {x, -8.5f + x * 0.06f}, {x, 8.5f - x * 0.06f},
                                          kBrass, 2.6f);
                   // Slotted muzzle brake.
                   Path brake;
                   brake.AddPolygon({m.Apply({kMuzzle.x, -6}), m.Apply({kMuzzle.x + 7, -6}),
                                     m.Apply({kMuzzle.x + 7, 6}), m.Apply({kMuzzle.x, 6})});
                   ink.Shape(brake, {kSteelDark, kSteelDark.Darker(0.3f), 2.4f, 1.5f, 0});
                   ink.Line({m.Apply({kMuzzle.x + 3.5f, -4}), m.Apply({kMuzzle.x + 3.5f, 4})}, 1.5f,
                            kOutline);
               }});
    // Wheel with spokes, in front.
    f.AddPart(
        {"cannon",
         Path().AddCircle({0, -16}, 16),
         {kWood, kWoodDark, 3.2f, 3, 0},
         16,
         "",
         [](Ink& ink, const Affine& m) {
             // The wheel has radius 16 about y = -16, so its rim touches the ground at 0. Paint
             // order matters here: dark opening, then spokes, then the hub over their crossing.
             Path hole;
             hole.AddCircle(m.Apply({0, -16}), 12.0f * m.Scale());
             ink.Flat(hole, kWoodDark.Darker(0.3f));
             for (int i = 0; i < 6; ++i) {
                 float a = Radians(30.0f * static_cast<float>(i));
                 // Each line is a full diameter, so six of them at 30 degree steps give twelve
                 // spokes. Their half-length of 12.5 passes the opening's 12, which tucks the ends
                 // into the rim.
                 Vec2 d{std::cos(a) * 12.5f, std::sin(a) * 12.5f};
                 ink.Line({m.Apply(Vec2{0, -16} + d), m.Apply(Vec2{0, -16} - d)}, 2.4f, kWood);
             }
             Path hub;
             hub.AddCircle(m.Apply({0, -16}), 3.8f * m.Scale());
             ink.Shape(hub, {kIron, kIron.Darker(0.3f), 1.6f, 1, 0});
         }});
    if (upgraded) {
        Path shield;
        shield.AddRoundPolygon({{8, -50}, {20, -46}, {20, -20}, {8, -24}}, 2);
        // Layer 13 keeps the shield behind the trail, barrel and wheel on 14 to 16. Being on the
        // cannon bone, it slides with the recoil but does not tip with the barrel.
        f.AddPart({"cannon", shield, Defender::Metal(Color::Hex(0x6e7f8f), 3), 13, "",
                   [](Ink& ink, const Affine& m) {
                       Defender::TrimLine(ink, m, {9, -47}, {19, -43.5f}, kBrass, 2.0f);
                       Defender::TrimLine(ink, m, {9, -26}, {19, -22.5f}, kBrass, 2.0f);
                   }});
    }
}

// The gunner behind his gun; `recoil` slides the cannon back.
Pose Gunner(float bob, float recoil) {
    HumanoidDef d = Cannoneer::Proportions();
    Pose p;
    // The hips stand midway between the ankles at -22 and -6. A positive bob lowers them while the
    // feet stay planted.
    p.shifts["pelvis"] = {-14, bob};
    Humanoid::PlantFeet(p, d, {-22, -d.ankle}, {-6, -d.ankle});
    p.shifts["cannon"] = {-recoil, 0};
    p.Angle("barrel", -recoil * 0.8f);
    // The hand target is in the ground frame and does not follow the cannon bone, so the recoil is
    // added by hand. At recoil 7 it moves from (6, -29) to (-1, -30.4).
    Humanoid::Reach(p, d, true, "ground", kBreech + Vec2{-recoil, -recoil * 0.2f}, true);
    p.Angle("armB_upper", -20).Angle("armB_lower", -40);
    p.Angle("torso", 8).Angle("head", -2);
    return p;
}

}  // namespace

HumanoidDef Cannoneer::Proportions() {
    HumanoidDef d;
    d.prop = {4, -20};
    return d;
}

Figure Cannoneer::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    // The skeleton comes first because the helpers attach parts to its bones by name, and
    // AddCannon hangs new bones from "ground".
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kCoat;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x6e7f8f);
    look.upgraded = upgraded;
    look.bulk = 1.5f;
    AddPile(f);
    Defender::AddBody(f, d, look);
    AddHead(f, upgraded);
    AddCannon(f, upgraded);
    return f;
}

std::vector<Pose> Cannoneer::Idle() {
    std::vector<Pose> out;
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Gunner(bob, 0);
        p.Angle("head", -2 + bob);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Cannoneer::Shoot() {
    std::vector<Pose> out;
    // The gun slides back 0, 7, 4.2 and 1.4. Frame 1 is the peak, and the tables in Overlay are
    // indexed by the same frames, so clip and effects must be retimed together.
    for (float k : {0.0f, 1.0f, 0.6f, 0.2f}) {
        Pose p = Gunner(0, 7 * k);
        p.Angle("head", -2 - 14 * k).Angle("torso", 8 - 6 * k);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Cannoneer::Reload() {
    // Stoops to the pile, lifts a ball and loads it at the breech.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // The three tables are read by frame and need equal lengths. Hand positions are in the ground
    // frame, and the last frame returns to kBreech and a lean of 8, as in Gunner.
    const Vec2 hand[5] = {{-10, -16}, {-20, -12}, {-12, -26}, {2, -28}, kBreech};
    const float lean[5] = {18, 34, 20, 12, 8};
    const bool ball[5] = {false, true, true, true, false};
    for (int i = 0; i < 5; ++i) {
        Pose p = Gunner(1.0f + lean[i] * 0.12f, 0);
        // Gunner has already pinned the feet and put the near hand on the breech. Clearing drops
        // those targets together, so the feet are planted again before the hand gets its new one.
        p.ik.clear();
        Humanoid::PlantFeet(p, d, {-22, -d.ankle}, {-6, -d.ankle});
        Humanoid::Reach(p, d, true, "ground", hand[i], true);
        p.Angle("torso", lean[i]).Angle("head", -lean[i] * 0.4f);
        if (ball[i]) p.tags.insert("handBall");
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Cannoneer::Dead() {
    std::vector<Pose> out = Defender::Fall(Proportions(), {}, -40);
    for (Pose& p : out) {
        p.shifts["pelvis"] = {-14, 0};
        p.offset.x += 12;  // falls back from behind the gun without leaving the frame
        // The gun stays put while the gunner falls: undo the whole-figure tilt on its bone.
        Vec2 want = kCannonAt - p.offset - p.pivot;
        Affine undo = Affine::Rotate(-p.tilt);
        Vec2 local = undo.Apply(want) + p.pivot;
        p.shifts["cannon"] = local - kCannonAt;
        p.Angle("cannon", -p.tilt);
    }
    return out;
}

void Cannoneer::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place) {
    if (action != "Shoot") return;
    // Frame 0 shows the gun before the shot. The flash peaks in frame 1 and is gone by frame 3,
    // while the smoke value keeps rising. Frames past 3 reuse the last entry.
    const float flash[4] = {0, 36, 18, 0};
    const float smoke[4] = {0, 0.05f, 0.35f, 0.7f};
    if (frame > 0) {
        Ink ink(c);
        effects::Smoke(ink, f.Socket(p, place, "barrel", kMuzzle + Vec2{12, 0}), 14,
                       smoke[std::min(frame, 3)], 50u);
    }
    Defender::Flash(c, f, p, place, "barrel", kMuzzle, flash[std::min(frame, 3)],
                    51u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
