/*
 * Builds a layered figure for a hooded zombie with a radio pack, supplies its pose lists and
 * paints a blinking light over the frames. Proportions feeds both the skeleton and the poses, so
 * the two agree on limb lengths. The body, walk, attack and fall come from Ghoul, while the pack,
 * hood and headphones are added here. Build and Overlay share the antenna tip, which keeps the
 * light on the end of the rod as the torso moves.
 */
#include "Jammer.h"

#include "Effects.h"
#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kHoodie = Color::Hex(0x5b6470);
const Color kRadio = Color::Hex(0x3f4a3a);
const Color kPhones = Color::Hex(0xe2452b);
// The rod painted in Build ends here and Overlay puts the bulb here, so one edit moves both.
const Vec2 kAntennaTip{-14, -78};  // torso frame

}  // namespace

HumanoidDef Jammer::Proportions() {
    HumanoidDef d;
    d.neck = {4, -30};
    return d;
}

Figure Jammer::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = Color::Hex(0x98b872);
    look.shirt = kHoodie;
    look.pants = Color::Hex(0x3f4450);
    look.bulk = 1.0f;
    Ghoul::AddBody(f, d, look);
    // Radio pack on the back with its tall whip antenna.
    Path pack;
    pack.AddRoundRect(-22, -32, 14, 26, 3);
    f.AddPart(
        {"torso",
         pack,
         {kRadio, kRadio.Darker(0.3f), 3.0f, 3, 1.5f, 0.3f},
         5,
         "",
         [](Ink& ink, const Affine& m) {
             for (float y : {-27.0f, -21.0f}) {
                 Path dial;
                 // The painter works with transformed points: the centre goes through m, and the
                 // radius has to be multiplied by m.Scale() separately.
                 dial.AddCircle(m.Apply({-15, y}), 2.0f * m.Scale());
                 ink.Flat(dial, Color::Hex(0xc9d16a));
             }
             std::vector<Vec2> rod{m.Apply({-12, -32}), m.Apply({-13, -55}), m.Apply(kAntennaTip)};
             ink.Line(rod, 3.6f, kOutline);
             ink.Line(rod, 1.8f, kSteel);
         }});
    // Hood and headphones.
    Path hood;
    hood.AddRoundPolygon(
        {{-12, -2}, {-13, -18}, {-5, -27}, {5, -28}, {12, -22}, {6, -20}, {0, -10}, {-4, 1}}, 4);
    f.AddPart(
        {"head",
         hood,
         {kHoodie, kHoodie.Darker(0.3f), 3.0f, 4, 1.5f, 0.3f},
         9,
         "",
         [](Ink& ink, const Affine& m) {
             ink.Line({m.Apply({-6, -12}), m.Apply({-2, -29}), m.Apply({8, -28})}, 3.0f, kOutline);
             Path cup;
             cup.AddEllipse(m.Apply({-3, -11}), 5.0f * m.Scale(), 6.0f * m.Scale());
             ink.Shape(cup, {kPhones, kPhones.Darker(0.3f), 2.4f, 2, 1.0f, 0.4f});
         }});
    return f;
}

std::vector<Pose> Jammer::Idle() {
    // Jamming: stands still, a hand pressed to the headphones.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // s drives the sway: at 1.5 the raised upper arm turns to -154.5 degrees, then eases to -151.8
    // at 0.6.
    for (float s : {0.0f, 1.5f, 0.6f}) {
        Pose p = Ghoul::Hunch(d, s * 0.6f, s, 12);
        p.Angle("armF_upper", -150 - s * 3).Angle("armF_lower", -95);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Jammer::Walk() {
    return Ghoul::Walk(Proportions(), 9, 5, 8, 14, 1.5f);
}

std::vector<Pose> Jammer::Attack() {
    return Ghoul::Club(Proportions(), 12);
}

std::vector<Pose> Jammer::Dead() {
    return Ghoul::Topple(Proportions(), 12);
}

void Jammer::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                     int frame, const Affine& place) {
    Ink ink(c);
    Vec2 tip = f.Socket(p, place, "torso", kAntennaTip);
    Path bulb;
    bulb.AddCircle(tip, 3.2f);
    ink.Flat(Stroke(bulb, 1.8f), kOutline);
    // Even frames are lit and odd ones dark; in Dead the bulb stays dark and gets no glow.
    bool lit = action != "Dead" && frame % 2 == 0;
    ink.Flat(bulb, lit ? Color::Hex(0xff4a3a) : Color::Hex(0x8a2a24));
    if (lit) effects::Glow(ink, tip, 8, Color::Hex(0xff4a3a), 0.8f);
}

}  // namespace vex::art
