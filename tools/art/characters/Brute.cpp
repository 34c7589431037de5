/*
 * Assembles a heavy, hunched figure and its clips from the shared Ghoul helpers, adding a few
 * parts and arm angles of its own. Build makes the skeleton, hangs the body on it and then adds
 * the vest opening and the wrist iron. The clip methods return lists of poses for that skeleton
 * and fetch the same Proportions, so limb lengths used for posing agree with the lengths drawn.
 */
#include "Brute.h"

#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kIron = Color::Hex(0x5d646d);
// Passed to Hunch, Walk, Club and Topple alike, so the posture does not jump when one clip follows
// another.
const float kLean = 22;

}  // namespace

HumanoidDef Brute::Proportions() {
    HumanoidDef d;
    d.thigh = 21;
    d.shin = 19;
    d.ankle = 5;
    d.upperArm = 20;
    d.foreArm = 18;
    d.hipBack = {-5, 0};
    d.hipFront = {6, 0};
    d.neck = {8, -42};
    d.shoulderBack = {-6, -38};
    d.shoulderFront = {7, -37};
    return d;
}

Figure Brute::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = Color::Hex(0x7fa35a);
    look.shirt = Color::Hex(0x6b4a33);
    look.pants = Color::Hex(0x4f5560);
    look.bulk = 9.0f;
    look.torsoHeight = 44;
    look.limb = 1.75f;
    look.sleeves = false;
    look.shirtTears = false;
    look.shoes = false;
    Ghoul::AddBody(f, d, look);
    // Open vest over a bare chest with stitches.
    f.AddPart({"torso", Path(), {}, 7, "", [](Ink& ink, const Affine& m) {
                   // The part has an empty path, so everything seen comes from this callback.
                   // Points are in the torso frame until m.Apply moves them. The chest fill
                   // repeats look.skin, and the two must change together to read as one skin.
                   Path chest;
                   chest.AddPolygon({m.Apply({4, -40}), m.Apply({17, -34}), m.Apply({18, -8}),
                                     m.Apply({8, -4})});
                   ink.Flat(chest, Color::Hex(0x7fa35a));
                   ink.Line({m.Apply({4, -40}), m.Apply({8, -4})}, 2.0f, kOutline);
                   ink.Line({m.Apply({10, -28}), m.Apply({15, -18})}, 1.4f, kOutline, 0.8f);
                   // Three short stitches cross the scar. At t = 0.5 the centre is (12.5, -23) and
                   // the stitch runs from (10.5, -22) to (14.5, -24).
                   for (float t : {0.25f, 0.5f, 0.75f}) {
                       Vec2 a = Lerp({10, -28}, {15, -18}, t);
                       ink.Line({m.Apply(a + Vec2{-2, 1}), m.Apply(a + Vec2{2, -1})}, 1.2f,
                                kOutline, 0.8f);
                   }
               }});
    // Iron shackle and a broken chain on the near wrist.
    f.AddPart({"armF_lower",
               Path().AddRoundRect(-7.5f, d.foreArm - 7, 15, 6, 2),
               {kIron, kIron.Darker(0.3f), 2.5f, 1.5f, 1.0f, 0.4f},
               10,
               "",
               [d](Ink& ink, const Affine& m) {
                   // Each link sits further out and lower: with a forearm of 18 the centres are
                   // (-7, 15), (-10.5, 19.5) and (-14, 24). Radii are multiplied by m.Scale()
                   // because the ellipse is built after the points are transformed.
                   for (int i = 0; i < 3; ++i) {
                       Path link;
                       link.AddEllipse(m.Apply({-7 - 3.5f * static_cast<float>(i),
                                                d.foreArm - 3 + 4.5f * static_cast<float>(i)}),
                                       2.6f * m.Scale(), 1.8f * m.Scale(), 50);
                       ink.Flat(Stroke(link, 1.8f * m.Scale()), kOutline);
                       ink.Flat(Stroke(link, 0.9f * m.Scale()), kSteel);
                   }
               }});
    return f;
}

std::vector<Pose> Brute::Idle() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (float s : {0.0f, 1.5f, 0.6f}) {
        Pose p = Ghoul::Hunch(d, s * 0.8f, s, kLean);
        // Fists hang low, knuckles nearly dragging.
        p.Angle("armB_upper", -30 + s * 2).Angle("armB_lower", -12);
        p.Angle("armF_upper", -24 - s * 2).Angle("armF_lower", -16);
        Humanoid::PlantFeet(p, d, {-11, -d.ankle}, {10, -d.ankle});
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Brute::Walk() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out = Ghoul::Walk(d, 10, 4, 10, kLean, 2.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        // One full swing spans eight frames, with the arms in opposite phase: at i = 2 the far arm
        // is at -16 and the near arm at -38. A walk of another length would need another divisor
        // to loop smoothly.
        float ph = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        out[i].Angle("armB_upper", -30 + 14 * std::sin(ph)).Angle("armB_lower", -12);
        out[i].Angle("armF_upper", -24 - 14 * std::sin(ph)).Angle("armF_lower", -16);
    }
    return out;
}

std::vector<Pose> Brute::Attack() {
    return Ghoul::Club(Proportions(), kLean);
}

std::vector<Pose> Brute::Dead() {
    return Ghoul::Topple(Proportions(), kLean);
}

void Brute::Overlay(const std::string&, Canvas&, const Figure&, const Pose&, int, const Affine&) {}

}  // namespace vex::art
