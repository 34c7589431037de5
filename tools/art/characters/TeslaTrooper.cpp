/*
 * Draws a trooper with a coil on his back and a forked gun, and poses him for the same four clips
 * as the other units here with a gun. Build adds the coil, helmet and gun to a body made by the
 * shared Defender helpers, which also supply the stance and the fall. Aim is the base of Idle and
 * Shoot, while Reload poses the hands itself. Overlay paints the electricity on top, frame by
 * frame, from the same Figure and Pose, so its frame numbers have to stay in step with the Shoot
 * clip.
 */
#include "TeslaTrooper.h"

#include "Defender.h"
#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kSuit = Color::Hex(0x4c5d73);
const Color kTrouser = Color::Hex(0x3a4657);
const Color kArmour = Color::Hex(0x6f7f92);
const Color kCopper = Color::Hex(0xc7743a);
const Color kCharge = Color::Hex(0x55e4ff);

// Both grip points fall inside the handles AddGun draws below the gun body: x -1 to 4 for the
// trigger hand, x 15 to 20 for the far hand.
const Vec2 kTrigger{1, 5};
const Vec2 kFore{17, 5};
const Vec2 kTip{38, 0};  // between the prongs

void AddCoil(Figure& f, bool upgraded) {
    // The coil tower on the back: a casing, stacked copper rings, a charged sphere on top.
    float top = upgraded ? -78 : -68;
    Path casing;
    casing.AddRoundRect(-30, -36, 17, 34, 4);
    f.AddPart({"torso", casing, Defender::Metal(kArmour, 3), 5});
    Path rod;
    // The height is whatever remains between top + 6 and the casing's upper edge at -36: 26 for
    // the basic look, 36 for the upgraded one.
    rod.AddRect(-24.5f, top + 6, 5, -36 - top - 6);
    f.AddPart(
        {"torso", rod, Defender::Metal(kSteelDark, 1), 4, "",
         [top, upgraded](Ink& ink, const Affine& m) {
             // A ring every 5 units. The basic look gets five, from -39 to -59; the upgraded one
             // gets seven, down to -69 in value, and its last three have the larger radius.
             for (float y = -39; y > top + 8; y -= 5) {
                 float w = upgraded && y < -58 ? 8.5f : 7.5f;
                 Path ring;
                 // m.Apply maps points, but radii are plain lengths, so they are multiplied by
                 // m.Scale() to keep their proportion to the figure.
                 ring.AddEllipse(m.Apply({-22, y}), w * m.Scale(), 2.4f * m.Scale());
                 ink.Shape(ring, {kCopper, kCopper.Darker(0.3f), 1.6f, 1.0f, 0});
             }
             // The glow goes down first so that the solid sphere sits on top of its own halo.
             auto sphere = [&](Vec2 c, float r) {
                 effects::Glow(ink, m.Apply(c), r * 2.2f * m.Scale(), kCharge, 0.8f);
                 Path s;
                 s.AddCircle(m.Apply(c), r * m.Scale());
                 ink.Shape(s, {kCharge, Color::Hex(0x2a9fd0), 2.4f, r * 0.5f, r * 0.3f, 0.6f});
             };
             sphere({-22, top + 4}, 7.0f);
             // y -56 falls between the rings at -54 and -59.
             if (upgraded) sphere({-22, -56}, 4.0f);
         }});
}

void AddHead(Figure& f, bool upgraded) {
    Path helmet;
    helmet.MoveTo({-13, -6});
    helmet.CubicTo({-14, -31}, {15, -33}, {16, -14});
    helmet.LineTo({16, -10});
    helmet.LineTo({6, -10});
    helmet.LineTo({0, -4});
    helmet.LineTo({-13, -3});
    helmet.Close();
    f.AddPart({"head",
               helmet,
               {kArmour, kArmour.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f},
               9,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   Path goggle;
                   goggle.AddRoundPolygon({m.Apply({3, -19}), m.Apply({16, -18}),
                                           m.Apply({16, -12}), m.Apply({3, -13})},
                                          2 * m.Scale());
                   ink.Flat(Stroke(goggle, 1.8f * m.Scale()), kOutline);
                   ink.Flat(goggle, kCharge);
                   effects::Glow(ink, m.Apply({12, -15.5f}), 5 * m.Scale(), kCharge, 0.6f);
                   if (upgraded) Defender::TrimLine(ink, m, {-12, -22}, {12, -27}, kBrass, 2.4f);
                   ink.Line({m.Apply({-8, -24}), m.Apply({-12, -32})}, 1.8f, kOutline);
                   Path bead;
                   bead.AddCircle(m.Apply({-12, -33}), 2.0f * m.Scale());
                   ink.Flat(bead, kCopper);
               }});
}

void AddGun(Figure& f, bool upgraded) {
    // Cable from the coil.
    f.AddPart({"prop", Path(), {}, 11, "", [](Ink& ink, const Affine& m) {
                   std::vector<Vec2> cable;
                   for (int i = 0; i <= 10; ++i) {
                       float t = static_cast<float>(i) / 10.0f;
                       Vec2 a{-28, -2}, c{-18, 18}, b{-2, 4};
                       // A quadratic Bezier from a to b, pulled towards c and sampled at 11
                       // points; t = 0.5 gives {-16.5, 9.5}. The points are in the prop frame, so
                       // the cable moves with the gun.
                       cable.push_back(m.Apply(Lerp(Lerp(a, c, t), Lerp(c, b, t), t)));
                   }
                   // The 2.8 core over the 5.0 stroke leaves a dark edge of 1.1 on each side.
                   ink.Line(cable, 5.0f, kOutline);
                   ink.Line(cable, 2.8f, Color::Hex(0x2f3338));
               }});
    Path body;
    body.AddRoundRect(-6, -5, 26, 10, 3);
    body.AddRoundRect(-1, 3, 5, 9, 1.5f);
    body.AddRoundRect(15, 3, 5, 7, 1.5f);
    f.AddPart({"prop", body, Defender::Metal(kArmour, 2.5f), 11, "",
               [upgraded](Ink& ink, const Affine& m) {
                   for (float x : {2.0f, 7.0f, 12.0f}) {
                       Path ring;
                       ring.AddEllipse(m.Apply({x, 0}), 2.2f * m.Scale(), 6.0f * m.Scale());
                       ink.Shape(ring, {kCopper, kCopper.Darker(0.3f), 1.5f, 0.8f, 0});
                   }
                   if (upgraded) Defender::TrimLine(ink, m, {-5, -4}, {19, -4}, kBrass, 1.8f);
               }});
    // Forked prongs.
    float spread = upgraded ? 7.5f : 5.5f;
    Path prongs;
    // Each prong is rooted at x 19, inside the body that ends at 20. The second mirrors the first
    // about y 0, which keeps kTip midway between them. The outer corners reach 6.5 from the axis,
    // or 8.5 when upgraded.
    prongs.AddPolygon({{19, -4}, {kTip.x, -spread - 1}, {kTip.x + 2, -spread + 1.5f}, {23, -1}});
    prongs.AddPolygon({{19, 4}, {kTip.x, spread + 1}, {kTip.x + 2, spread - 1.5f}, {23, 1}});
    f.AddPart({"prop", prongs, Defender::Metal(kCopper, 1.0f), 11});
}

Pose Aim(float bob) {
    HumanoidDef d = TeslaTrooper::Proportions();
    Pose p = Defender::Stand(d, bob, -9, 9);
    Humanoid::Reach(p, d, false, "prop", kFore, true);
    Humanoid::Reach(p, d, true, "prop", kTrigger, true);
    p.Angle("torso", 3).Angle("head", 3).Angle("prop", 1);
    return p;
}

}  // namespace

HumanoidDef TeslaTrooper::Proportions() {
    HumanoidDef d;
    d.thigh = 20;
    d.shin = 19;
    d.prop = {5, -18};
    return d;
}

Figure TeslaTrooper::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kSuit;
    look.trouser = kTrouser;
    look.plate = kArmour;
    look.trim = upgraded ? kBrass : kCopper;
    look.upgraded = upgraded;
    look.bulk = 3.5f;
    AddCoil(f, upgraded);
    Defender::AddBody(f, d, look);
    AddHead(f, upgraded);
    AddGun(f, upgraded);
    return f;
}

std::vector<Pose> TeslaTrooper::Idle() {
    // It fires without a shot clip, so idle keeps the gun levelled at the lane.
    std::vector<Pose> out;
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Aim(bob);
        // Includes the base angle of 3 from Aim, so bob 1.5 gives 3.75.
        p.Angle("head", 3 + bob * 0.5f);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> TeslaTrooper::Shoot() {
    std::vector<Pose> out;
    // The strongest values, 1.0 and 0.6, fall on frames 1 and 2, where Overlay throws the forward
    // arc. Reordering them means changing the frame test there.
    for (float k : {0.3f, 1.0f, 0.6f, 0.2f}) {
        Pose p = Aim(0);
        p.shifts["prop"] = {-2.0f * k, 0};
        p.Angle("torso", 3 - 3 * k);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> TeslaTrooper::Reload() {
    // Cranks the coil: the far hand winds a crank on the casing while the gun hangs.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (int i = 0; i < 5; ++i) {
        // Frames 0 to 3 place the far hand at 0, 72, 144 and 216 degrees on a circle of radius 4
        // around {-8, -20} in the torso frame; frame 1 gives about {-6.8, -16.2}. Frame 4 leaves
        // the circle and takes the hand back to the gun.
        float a = Radians(72.0f * static_cast<float>(i));
        Pose p = Defender::Stand(d, 1.0f, -9, 9);
        Humanoid::Reach(p, d, true, "prop", kTrigger, true);
        if (i == 4)
            Humanoid::Reach(p, d, false, "prop", kFore, true);
        else
            Humanoid::Reach(p, d, false, "torso", Vec2{-8 + 4 * std::cos(a), -20 + 4 * std::sin(a)},
                            true);
        p.Angle("prop", i == 4 ? 6 : 24).Angle("torso", 0).Angle("head", -10);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> TeslaTrooper::Dead() {
    // The frames come from the shared fall, so their number and timing are decided there.
    return Defender::Fall(Proportions(), {}, -60);
}

void TeslaTrooper::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                           int frame, const Affine& place) {
    // Leaves before anything is painted. For other actions the glow and the spark between the
    // prongs are drawn in each frame.
    if (action == "Dead") return;
    Ink ink(c);
    // Socket gives the place of a prop-frame point for this pose, so the sparks follow recoil and
    // tilt. The offsets of 5 are the same for both prong widths.
    Vec2 up = f.Socket(p, place, "prop", {kTip.x, -5});
    Vec2 down = f.Socket(p, place, "prop", {kTip.x, 5});
    Vec2 ahead = f.Socket(p, place, "prop", kTip + Vec2{action == "Shoot" ? 26.0f : 4.0f, 0});
    effects::Glow(ink, Lerp(up, down, 0.5f), 8, Color::Hex(0x55e4ff), 0.7f);
    // The last argument changes with the frame: 90 to 94 over the five Reload frames. The forward
    // arc gets 96 and 97, so the two calls do not share a number.
    effects::Zap(ink, up, down, 1.1f, 90u + static_cast<unsigned>(frame));
    // The forward arc starts midway between the prongs and ends 26 units beyond kTip, at {64, 0}
    // in the prop frame.
    if (action == "Shoot" && frame > 0 && frame < 3)
        effects::Zap(ink, Lerp(up, down, 0.5f), ahead, 1.6f, 95u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
