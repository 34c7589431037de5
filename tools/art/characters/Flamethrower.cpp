/*
 * Draws a hooded figure with tanks on its back and a wand on the "prop" bone, and adds live fire
 * on top. Both hands and the flames take their places from points in the wand's frame, so turning
 * the prop carries grip and fire along. Aim is the base pose for idling and shooting, while Reload
 * sets its own wand angles and the death clip is Defender::Fall. Overlay runs on a finished pose
 * and reads the nozzle position from it.
 */
#include "Flamethrower.h"

#include <algorithm>

#include "Defender.h"
#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kSuit = Color::Hex(0xb0703a);
const Color kTrouser = Color::Hex(0x6e5236);
const Color kHood = Color::Hex(0x8c5a32);
const Color kMask = Color::Hex(0x4b5159);
const Color kTank = Color::Hex(0xc8402e);
const Color kHose = Color::Hex(0x2f3338);

// Points in the wand's frame that match its drawing in AddWand: kTrigger lies inside the grip,
// kFore at the front end of the body, and kNozzle gives the tube its length. Reshape the wand and
// these together.
const Vec2 kTrigger{1, 5};
const Vec2 kFore{18, 3};
const Vec2 kNozzle{40, -0.5f};

void AddTanks(Figure& f, bool upgraded) {
    // Captures by reference are fine for this helper, which runs only within AddTanks. The paint
    // callback inside stays in the figure, so it copies x, top and upgraded.
    auto tank = [&](float x, float top, Color c, int layer) {
        Path t;
        t.AddRoundRect(x, top, 12, 36, 6);
        f.AddPart({"torso",
                   t,
                   {c, c.Darker(0.3f), 3.0f, 3, 1.5f, 0.4f},
                   layer,
                   "",
                   [x, top, upgraded](Ink& ink, const Affine& m) {
                       Color band = upgraded ? kBrass : kSteel;
                       for (float y : {top + 7, top + 27})
                           Defender::TrimLine(ink, m, {x + 0.5f, y}, {x + 11.5f, y}, band, 2.4f);
                       Path cap;
                       cap.AddPolygon({m.Apply({x + 3.5f, top - 5}), m.Apply({x + 8.5f, top - 5}),
                                       m.Apply({x + 8.5f, top}), m.Apply({x + 3.5f, top})});
                       ink.Flat(Stroke(cap, 1.5f * m.Scale()), kOutline);
                       ink.Flat(cap, kSteel);
                   }});
    };
    // Tanks are 12 wide and 6 apart, so each covers half of the one behind. The extra tank is on
    // layer 4, the usual pair on 5, and the torso on 6 covers whatever reaches under it.
    if (upgraded) tank(-33, -38, kBrass.Darker(0.1f), 4);
    tank(-27, -42, kTank.Darker(0.12f), 5);
    tank(-21, -39, kTank, 5);
}

void AddHead(Figure& f, bool upgraded) {
    Path hood;
    // Layer 9 lays the hood over the bare head from Defender::AddBody. The mask is painted in the
    // hood's own callback, so it lands on top without needing a layer.
    hood.AddRoundPolygon(
        {{-13, -1}, {-14, -17}, {-6, -26}, {6, -27}, {14, -20}, {15, -10}, {10, -4}, {-4, 1}}, 5);
    f.AddPart({"head",
               hood,
               {kHood, kHood.Darker(0.3f), 3.0f, 5, 1.5f, 0.3f},
               9,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   // Gas mask: round goggles and a snout with its filter.
                   Path face;
                   face.AddRoundPolygon({m.Apply({2, -19}), m.Apply({14, -18}), m.Apply({16, -6}),
                                         m.Apply({6, -3}), m.Apply({1, -8})},
                                        3 * m.Scale());
                   ink.Shape(face, {kMask, kMask.Darker(0.3f), 2.4f, 2, 0});
                   Path eye;
                   eye.AddCircle(m.Apply({10, -14}), 3.6f * m.Scale());
                   // The ring is stroked before the lens is filled, so the lens hides the inner
                   // half of the stroke.
                   ink.Flat(Stroke(eye, 1.8f * m.Scale()), upgraded ? kBrass : kSteel);
                   ink.Flat(eye, Color::Hex(0xf6d36b));
                   Path snout;
                   snout.AddRoundPolygon(
                       {m.Apply({10, -8}), m.Apply({19, -7}), m.Apply({19, -1}), m.Apply({11, -2})},
                       1.5f * m.Scale());
                   ink.Shape(snout, {kSteelDark, kSteelDark.Darker(0.3f), 2.2f, 1.5f, 0});
                   for (float y : {-5.5f, -3.5f})
                       ink.Line({m.Apply({15, y}), m.Apply({18.5f, y})}, 1.0f, kOutline, 0.7f);
               }});
}

void AddWand(Figure& f, bool upgraded) {
    // Hose from the tanks, then the wand with its trigger grip, fore grip and nozzle.
    f.AddPart({"prop", Path(), {}, 11, "", [](Ink& ink, const Affine& m) {
                   std::vector<Vec2> hose;
                   for (int i = 0; i <= 10; ++i) {
                       float t = static_cast<float>(i) / 10.0f;
                       Vec2 a{-20, 12}, c{-12, 24}, b{0, 6};
                       // Two nested Lerps trace a quadratic curve from a to b, pulled towards c.
                       // At t = 0.5 it passes (-11, 16.5), which gives the hose its sag. Both ends
                       // are in the wand's frame, so the whole curve swings with the wand.
                       Vec2 q = Lerp(Lerp(a, c, t), Lerp(c, b, t), t);
                       hose.push_back(m.Apply(q));
                   }
                   // The same points are drawn twice, dark at 5.5 and then coloured at 3.2,
                   // leaving a rim of 1.15 on each side.
                   ink.Line(hose, 5.5f, kOutline);
                   ink.Line(hose, 3.2f, kHose);
               }});
    Path wand;
    wand.AddRoundRect(-6, -3, 24, 7, 2.5f);
    // The tube runs from 16 to 36, overlapping the body that ends at 18 and the nozzle that starts
    // at 34, so no gap shows between them.
    wand.AddRect(16, -2, kNozzle.x - 20, 4);
    wand.AddRoundRect(kNozzle.x - 6, -4, 7, 7, 1.5f);
    wand.AddRoundRect(-1, 2, 4, 8, 1.5f);
    f.AddPart({"prop",
               wand,
               {kGunMetal, kGunMetal.Darker(0.35f), 2.8f, 2, 1.0f, 0.35f},
               11,
               "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (upgraded) {
                       Defender::TrimLine(ink, m, {17, -2.2f}, {17, 2.2f}, kBrass, 2.0f);
                       Defender::TrimLine(ink, m, {26, -2.2f}, {26, 2.2f}, kBrass, 2.0f);
                   }
                   // Igniter under the nozzle.
                   Path ign;
                   // The igniter spans x 31 to 37 and y 3 to 6. The pilot flame in Overlay starts
                   // at (34, 6), the middle of its lower edge, so move both together.
                   ign.AddPolygon({m.Apply({kNozzle.x - 9, 3}), m.Apply({kNozzle.x - 3, 3}),
                                   m.Apply({kNozzle.x - 3, 6}), m.Apply({kNozzle.x - 9, 6})});
                   ink.Flat(Stroke(ign, 1.4f * m.Scale()), kOutline);
                   ink.Flat(ign, upgraded ? kBrass : kSteel);
               }});
}

Pose Aim(float bob) {
    HumanoidDef d = Flamethrower::Proportions();
    Pose p = Defender::Stand(d, bob, -8, 9);
    // The hand targets are in the prop frame, so the prop angle set below, or a recoil shift added
    // by Shoot, moves the hands with the wand.
    Humanoid::Reach(p, d, false, "prop", kFore, true);
    Humanoid::Reach(p, d, true, "prop", kTrigger, true);
    p.Angle("torso", 5).Angle("head", 4).Angle("prop", 2);
    return p;
}

}  // namespace

HumanoidDef Flamethrower::Proportions() {
    HumanoidDef d;
    d.thigh = 19;
    d.prop = {4, -17};
    return d;
}

Figure Flamethrower::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kSuit;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x6f6a66);
    look.upgraded = upgraded;
    look.bulk = 2.5f;
    AddTanks(f, upgraded);
    Defender::AddBody(f, d, look);
    AddHead(f, upgraded);
    AddWand(f, upgraded);
    return f;
}

std::vector<Pose> Flamethrower::Idle() {
    // It fires without a shot clip, so idle keeps the wand levelled at the lane.
    std::vector<Pose> out;
    // The bob rises and falls back, so the last frame leads into the first without a jump.
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Aim(bob);
        p.Angle("head", 4 + bob * 0.5f);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Flamethrower::Shoot() {
    std::vector<Pose> out;
    // The push never reaches zero because the flame already burns in the first frame. It peaks in
    // frame 1 with the wand 1.5 back and the torso at 2, in step with the longest flame in
    // Overlay.
    for (float k : {0.3f, 1.0f, 0.8f, 0.4f}) {
        Pose p = Aim(0);
        p.shifts["prop"] = {-1.5f * k, 0};
        p.Angle("torso", 5 - 3 * k);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Flamethrower::Reload() {
    // Vents the wand: swings it up, shakes it and brings it back down to the lane.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // Read by frame together with lean, so both need five entries. The dip from -48 to -40 and
    // back is the shake, and the outer frames stay near the level aim.
    const float wand[5] = {-10, -48, -40, -48, -12};
    const float lean[5] = {2, -6, -4, -6, 2};
    for (int i = 0; i < 5; ++i) {
        Pose p = Defender::Stand(d, 1.0f, -8, 9);
        Humanoid::Reach(p, d, true, "prop", kTrigger, true);
        Humanoid::Reach(p, d, false, "prop", kFore, true);
        p.Angle("prop", wand[i]).Angle("torso", lean[i]).Angle("head", -10);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Flamethrower::Dead() {
    return Defender::Fall(Proportions(), {}, -60);
}

void Flamethrower::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                           int frame, const Affine& place) {
    // A dead figure gets neither flame nor pilot light. The other clips, Reload included, fall
    // through to the pilot below unless they are "Shoot".
    if (action == "Dead") return;
    Ink ink(c);
    // Starts at 41.5, just past the nozzle's drawn end at 41, so the flame does not cover the
    // metal.
    Vec2 nozzle = f.Socket(p, place, "prop", kNozzle + Vec2{1.5f, 0});
    float heading = Defender::Heading(f, p, place, "prop", kNozzle);
    if (action == "Shoot") {
        // One length for each shot frame, with later frames reusing the last. The width is 0.45 of
        // it, so the longest flame of 60 is 27 wide.
        const float len[4] = {26, 60, 52, 34};
        effects::Flame(ink, nozzle, heading, len[std::min(frame, 3)],
                       len[std::min(frame, 3)] * 0.45f, static_cast<float>(frame) * 0.27f,
                       60u + static_cast<unsigned>(frame));
        return;
    }
    // Pilot light flickering at the igniter.
    Vec2 pilot = f.Socket(p, place, "prop", kNozzle + Vec2{-6, 6.5f});
    // Cycles through 0.8, 1.0 and 1.2, which makes the pilot 7.2, 9 and 10.8 long.
    float flick = 0.8f + 0.2f * static_cast<float>(frame % 3);
    // The pilot is turned 60 degrees off the wand's heading, so it licks upwards beside the nozzle
    // instead of along the lane.
    effects::Flame(ink, pilot, heading - 60, 9 * flick, 5.5f, static_cast<float>(frame) * 0.33f,
                   70u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
