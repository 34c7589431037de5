/*
 * Builds a lean zombie with a headband and a bib, and derives its poses from Ghoul's with a strong
 * forward lean. Idle and Walk then replace arm angles, so those edits must follow the Ghoul calls.
 * Nothing is painted over the finished frames.
 */
#include "Runner.h"

#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kAccent = Color::Hex(0xf07a24);
// Base lean in degrees for all four actions: Walk and Dead use 30, Idle 24 and Attack 22.
const float kLean = 30;

}  // namespace

HumanoidDef Runner::Proportions() {
    HumanoidDef d;
    d.thigh = 22;
    d.shin = 22;
    d.upperArm = 15;
    d.foreArm = 14;
    d.neck = {5, -29};
    return d;
}

Figure Runner::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = Color::Hex(0xa9c77c);
    look.shirt = Color::Hex(0xcfc8b2);
    look.pants = Color::Hex(0x3f5a7a);
    look.shoe = kAccent;
    look.sleeves = false;
    look.bulk = -2.0f;
    look.limb = 0.9f;
    Ghoul::AddBody(f, d, look);
    // Headband with its loose ends flying back.
    f.AddPart(
        {"head", Path(), {}, 9, "", [](Ink& ink, const Affine& m) {
             std::vector<Vec2> band{m.Apply({-10, -17}), m.Apply({0, -21}), m.Apply({12, -18})};
             ink.Line(band, 5.5f, kOutline);
             ink.Line(band, 3.4f, kAccent);
             // Both ends start at the knot and spread out: they are 5 units apart at the middle
             // point and 7.5 at the tip.
             for (float dy : {-2.0f, 3.0f}) {
                 std::vector<Vec2> tail{m.Apply({-10, -17}), m.Apply({-17, -16 + dy}),
                                        m.Apply({-22, -19 + dy * 1.5f})};
                 ink.Line(tail, 4.2f, kOutline);
                 ink.Line(tail, 2.4f, kAccent);
             }
         }});
    // Number bib on the vest.
    f.AddPart({"torso", Path(), {}, 7, "", [](Ink& ink, const Affine& m) {
                   Path bib;
                   bib.AddPolygon({m.Apply({-2, -24}), m.Apply({8, -23}), m.Apply({8, -14}),
                                   m.Apply({-2, -15})});
                   ink.Flat(Stroke(bib, 1.4f * m.Scale()), kOutline, 0.8f);
                   ink.Flat(bib, kWhite);
                   ink.Line({m.Apply({3, -22}), m.Apply({3, -16})}, 1.6f, kOutline);
               }});
    return f;
}

std::vector<Pose> Runner::Idle() {
    // Bouncing on its toes, eager to go.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (float s : {0.0f, 1.5f, 0.6f}) {
        Pose p = Ghoul::Hunch(d, s, s, kLean - 6);
        // The arms swing against each other: at s = 1.5 the back arm is at -34 and the front one
        // at -36, from -40 and -30 at rest.
        p.Angle("armB_upper", -40 + s * 4).Angle("armF_upper", -30 - s * 4);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Runner::Walk() {
    std::vector<Pose> out = Ghoul::Walk(Proportions(), 13, 10, 40, kLean, 3.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        // One full arm cycle takes eight frames, so it closes only if Ghoul::Walk returns eight
        // poses. At i = 2 the sine is 1, giving 25 degrees for the back arm and -65 for the front;
        // at i = 6 they trade places.
        float ph = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        // Sprinting arms pump from the shoulder with bent elbows.
        out[i].Angle("armB_upper", -20 + 45 * std::sin(ph)).Angle("armB_lower", -70);
        out[i].Angle("armF_upper", -20 - 45 * std::sin(ph)).Angle("armF_lower", -70);
    }
    return out;
}

std::vector<Pose> Runner::Attack() {
    return Ghoul::Club(Proportions(), kLean - 8);
}

std::vector<Pose> Runner::Dead() {
    return Ghoul::Topple(Proportions(), kLean);
}

void Runner::Overlay(const std::string&, Canvas&, const Figure&, const Pose&, int, const Affine&) {}

}  // namespace vex::art
