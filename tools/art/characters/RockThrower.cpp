/*
 * Builds a zombie in a vest and hard hat whose boulder is a part of the figure, and makes the
 * poses that show or hide it. The boulder hangs on the front forearm under the tag "rock", so a
 * pose shows it by carrying that tag. Idle and Walk take Ghoul poses and pass them through Carry,
 * which sets the arms and the tag. Attack drops the tag at the moment of release.
 */
#include "RockThrower.h"

#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kVest = Color::Hex(0xe8782a);
const Color kHat = Color::Hex(0xf2c12e);
const Color kRock = Color::Hex(0x8d8a84);

// Works on its own copy of the pose and replaces the arm angles, so it has to run after Ghoul has
// set them. Arms hang along +y at 0 degrees, which makes -180 straight up and -186 a little behind
// the head.
Pose Carry(Pose p) {
    // The boulder held up over the head in both hands.
    p.Angle("armF_upper", -186).Angle("armF_lower", -14);
    p.Angle("armB_upper", -178).Angle("armB_lower", -16);
    p.tags.insert("rock");
    return p;
}

}  // namespace

HumanoidDef RockThrower::Proportions() {
    HumanoidDef d;
    d.thigh = 20;
    d.shin = 19;
    d.upperArm = 16;
    d.foreArm = 14;
    d.neck = {4, -31};
    return d;
}

Figure RockThrower::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = Color::Hex(0x8fb36a);
    look.shirt = Color::Hex(0x6a6f78);
    look.pants = Color::Hex(0x4d6480);
    look.bulk = 2.0f;
    Ghoul::AddBody(f, d, look);
    // Hi-vis vest with its reflective stripes.
    Path vest;
    vest.AddRoundPolygon({{-12, 0}, {11, 0}, {12.5f, -22}, {6, -30}, {-7, -30}, {-13.5f, -21}}, 4);
    f.AddPart(
        {"torso",
         vest,
         {kVest, kVest.Darker(0.28f), 3.0f, 5, 0},
         7,
         "",
         [](Ink& ink, const Affine& m) {
             for (float y : {-18.0f, -9.0f})
                 ink.Line({m.Apply({-12, y}), m.Apply({12, y - 1})}, 2.6f, Color::Hex(0xf4f0d0));
             ink.Line({m.Apply({-3, -24}), m.Apply({-6, -14}), m.Apply({-2, -10})}, 1.3f, kOutline,
                      0.7f);
         }});
    // Dented hard hat.
    Path hat;
    hat.MoveTo({-11, -17});
    hat.CubicTo({-12, -33}, {13, -34}, {13, -18});
    hat.LineTo({18, -16.5f});
    hat.LineTo({18, -14});
    hat.LineTo({-13, -14.5f});
    hat.Close();
    f.AddPart({"head",
               hat,
               {kHat, kHat.Darker(0.3f), 3.0f, 4, 2.0f, 0.5f},
               9,
               "",
               [](Ink& ink, const Affine& m) {
                   ink.Line({m.Apply({1, -30}), m.Apply({1, -17})}, 2.0f, kHat.Darker(0.2f));
                   ink.Line({m.Apply({5, -26}), m.Apply({8, -23})}, 1.3f, kOutline, 0.7f);
               }});
    // The boulder, held out past the hands.
    Path rock;
    // Offsets are counted from the end of the forearm. With foreArm at 14 the outline starts out
    // between y = 20 and y = 43.
    rock.AddRoundPolygon({{-12, d.foreArm + 14},
                          {-3, d.foreArm + 6},
                          {10, d.foreArm + 8},
                          {14, d.foreArm + 19},
                          {6, d.foreArm + 29},
                          {-8, d.foreArm + 28}},
                         4.0f);
    Vec2 mid{1, d.foreArm + 17};
    Vec2 lower{0, -5};  // settles it onto the palms
    // Read from right to left: the centre moves to the origin, the rock grows by 1.35 there, then
    // it goes back to its place plus the 5 unit shift. Scaling without the first move would also
    // push the rock away from the hand.
    rock = rock.Transformed(Affine::Translate(mid + lower) * Affine::ScaleBy(1.35f, 1.35f) *
                            Affine::Translate(mid * -1.0f));
    f.AddPart({"armF_lower",
               rock,
               {kRock, kRock.Darker(0.3f), 3.0f, 4, 1.5f, 0.35f},
               11,
               "rock",
               [d](Ink& ink, const Affine& m) {
                   // The crack is given directly in the forearm frame and skips the transform
                   // above, so moving or resizing the rock means adjusting these points too. d is
                   // captured by value because the figure keeps this painter after Build returns.
                   ink.Line({m.Apply({-3, d.foreArm + 15}), m.Apply({1, d.foreArm + 19}),
                             m.Apply({0, d.foreArm + 22})},
                            1.3f, kOutline, 0.7f);
               }});
    return f;
}

std::vector<Pose> RockThrower::Idle() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (float s : {0.0f, 1.5f, 0.6f}) out.push_back(Carry(Ghoul::Hunch(d, s * 0.6f, s, 14)));
    return out;
}

std::vector<Pose> RockThrower::Walk() {
    std::vector<Pose> out = Ghoul::Walk(Proportions(), 9, 5, 9, 14, 1.5f);
    for (Pose& p : out) p = Carry(p);
    return out;
}

std::vector<Pose> RockThrower::Attack() {
    // Rears back with the rock over its head, hurls it overarm, follows through, recovers.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    struct Key {
        float lean, arm, fore, other;
        bool rock;
    };
    // The rock is held for the first two keys and gone from the third, where the torso swings from
    // -10 to 30 degrees.
    const Key keys[5] = {{4, -170, -40, -60, true},
                         {-10, -200, -70, -40, true},
                         {30, -100, -10, -100, false},
                         {36, -50, -5, -110, false},
                         {20, -90, -20, -80, false}};
    for (const Key& k : keys) {
        Pose p = Ghoul::Hunch(d, 0, 0, 14);
        p.Angle("torso", k.lean);
        p.Angle("armF_upper", k.arm).Angle("armF_lower", k.fore);
        p.Angle("armB_upper", k.other).Angle("armB_lower", -10);
        if (k.rock) p.tags.insert("rock");
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> RockThrower::Dead() {
    std::vector<Pose> out = Ghoul::Topple(Proportions(), 14);
    // The rock shows in the first frame of the fall and not because of this line in later ones.
    // front() needs Topple to return at least one pose.
    out.front().tags.insert("rock");
    return out;
}

void RockThrower::Overlay(const std::string&, Canvas&, const Figure&, const Pose&, int,
                          const Affine&) {}

}  // namespace vex::art
