/*
 * Builds the bomber's figure, its poses and the burning fuse drawn over its frames. Build hangs
 * dynamite, goggles and the bomb on the ghoul body, and Hug places both hands on the bomb for the
 * idle, walk and attack poses. The bomb, the hand targets and the fuse tip are all given in the
 * torso's frame, so they must be moved together. Overlay finds the tip through the posed figure
 * and puts glow and sparks there.
 */
#include "Bomber.h"

#include <algorithm>

#include "Effects.h"
#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kBomb = Color::Hex(0x2f3236);
const Color kFuse = Color::Hex(0xe2302a);
const Color kDynamite = Color::Hex(0xd8402e);
const Color kGoggle = Color::Hex(0x8a5a34);
// Build ends the fuse line here and Overlay places the glow here, so both follow one value.
const Vec2 kFuseTip{22, -46};  // torso frame

// Both hands on the bomb at the chest.
Pose Hug(const HumanoidDef& d, Pose p) {
    // Both targets lie inside the bomb's disc, which has its centre at {22, -27} and radius 14. If
    // the bomb moves, move these too.
    Humanoid::Reach(p, d, true, "torso", {21, -22}, true);
    Humanoid::Reach(p, d, false, "torso", {24, -30}, true);
    return p;
}

}  // namespace

HumanoidDef Bomber::Proportions() {
    HumanoidDef d;
    d.neck = {4, -30};
    return d;
}

Figure Bomber::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.shirt = Color::Hex(0x4a4f57);
    look.pants = Color::Hex(0x5b6470);
    look.bulk = 1.0f;
    Ghoul::AddBody(f, d, look);
    // Dynamite sticks strapped round the waist.
    f.AddPart(
        {"torso", Path(), {}, 7, "", [](Ink& ink, const Affine& m) {
             // Sticks are 4.4 wide and 5 apart, which leaves a gap of 0.6. Together they span
             // -11.2 to 8.2, inside the strap's -12 to 11.
             for (float x : {-9.0f, -4.0f, 1.0f, 6.0f}) {
                 Path stick;
                 stick.AddPolygon({m.Apply({x - 2.2f, -16}), m.Apply({x + 2.2f, -16}),
                                   m.Apply({x + 2.2f, -1}), m.Apply({x - 2.2f, -1})});
                 ink.Shape(stick, {kDynamite, kDynamite.Darker(0.3f), 1.8f, 1.2f, 0.8f, 0.4f});
             }
             ink.Line({m.Apply({-12, -9}), m.Apply({11, -9})}, 2.2f, Color::Hex(0x3a3338));
         }});
    // Aviator goggles pushed up on the head.
    f.AddPart({"head", Path(), {}, 9, "", [](Ink& ink, const Affine& m) {
                   // The strap comes first so that the lenses cover it.
                   ink.Line({m.Apply({-10, -18}), m.Apply({13, -22})}, 3.0f, kGoggle);
                   for (float x : {3.0f, 10.0f}) {
                       Path lens;
                       lens.AddCircle(m.Apply({x, -22}), 3.4f * m.Scale());
                       ink.Flat(Stroke(lens, 1.8f * m.Scale()), kOutline);
                       ink.Flat(lens, Color::Hex(0xb8e0e8));
                   }
               }});
    // The bomb, on the torso in front of the chest, with its fuse.
    Path bomb;
    bomb.AddCircle({22, -27}, 14);
    // The neck reaches from -44 to -38 and the ball's top is at -41, so they overlap. Both shapes
    // wind the same way, so the overlap is filled and not cut out.
    bomb.AddRoundRect(17, -44, 10, 6, 1.5f);
    f.AddPart(
        {"torso",
         bomb,
         {kBomb, kBomb.Darker(0.35f), 3.2f, 5, 2.5f, 0.4f},
         11,
         "",
         [](Ink& ink, const Affine& m) {
             std::vector<Vec2> fuse{m.Apply({22, -43}), m.Apply({24, -47}), m.Apply(kFuseTip)};
             // The wide dark line goes under the narrow red one, leaving 0.9 of outline on each
             // side.
             ink.Line(fuse, 4.0f, kOutline);
             ink.Line(fuse, 2.2f, kFuse);
             Path shine;
             shine.AddEllipse(m.Apply({16, -33}), 3.5f * m.Scale(), 2.2f * m.Scale(), -40);
             ink.Flat(shine, kWhite, 0.55f);
         }});
    return f;
}

std::vector<Pose> Bomber::Idle() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (float s : {0.0f, 1.5f, 0.6f}) out.push_back(Hug(d, Ghoul::Hunch(d, s * 0.6f, s, 10)));
    return out;
}

std::vector<Pose> Bomber::Walk() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out = Ghoul::Walk(d, 10, 6, 0, 10, 2.0f);
    // Hug comes after the walk cycle is built, so the hands hold the bomb instead of swinging.
    for (Pose& p : out) p = Hug(d, p);
    return out;
}

std::vector<Pose> Bomber::Attack() {
    // Winds up: shakes the bomb high, the fuse flaring, then hugs it tight for the blast.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    const float lean[5] = {4, -6, -10, 18, 26};
    const float lift[5] = {0, 8, 12, 2, 0};
    for (int i = 0; i < 5; ++i) {
        Pose p = Hug(d, Ghoul::Hunch(d, 0, 0, lean[i]));
        // Negative y is up: the largest lift, 12, raises the torso by 3.6. The assignment replaces
        // any torso shift already in the pose.
        p.shifts["torso"] = {0, -lift[i] * 0.3f};
        // The head angle drops as the lift grows, from 10 at rest to -2 at the peak.
        p.Angle("head", 10 - lift[i]);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Bomber::Dead() {
    // Hug is not applied here, so the arms are left as the topple sets them.
    return Ghoul::Topple(Proportions(), 10);
}

void Bomber::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                     int frame, const Affine& place) {
    // No flame is drawn once it is dying.
    if (action == "Dead") return;
    Ink ink(c);
    // Looked up for each pose, so the flame stays on the fuse as the torso leans and shifts.
    Vec2 tip = f.Socket(p, place, "torso", kFuseTip);
    // In the attack the flame grows from 9 to 25 over frames 0 to 4 and then holds; otherwise it
    // flickers between 7 and 9.
    float size = action == "Attack" ? 9.0f + 4.0f * static_cast<float>(std::min(frame, 4))
                                    : 7.0f + 2.0f * static_cast<float>(frame % 2);
    effects::Glow(ink, tip, size, Color::Hex(0xffc23a), 0.9f);
    // The last argument depends only on the frame number, so it differs between frames but is the
    // same on each run.
    effects::Sparks(ink, tip, size, 0.2f, Color::Hex(0xffd23a),
                    200u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
