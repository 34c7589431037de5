/*
 * Builds a soldier with a shoulder launcher in a plain and an upgraded look, poses it and paints
 * the flash and backblast of a shot. The launcher lives on the "prop" bone, and its grips, mouth
 * and tail are shared constants, so drawn parts, hand targets and effects line up. Rockets in the
 * tube and in the hand are separate parts switched by the pose tags "rocket" and "handRocket".
 * Frame numbers tie the methods together: Shoot clears the tag on frame 1, which is also where
 * Overlay starts its flash.
 */
#include "Rocketeer.h"

#include <algorithm>

#include "Defender.h"
#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kShirt = Color::Hex(0x6f7d3c);
const Color kVest = Color::Hex(0xc2aa72);
const Color kTrouser = Color::Hex(0x5a6433);
const Color kHelmet = Color::Hex(0x5e6a3f);
const Color kTube = Color::Hex(0x55613a);
const Color kWarhead = Color::Hex(0xd8452f);

// These points are in the prop frame, with x running along the tube towards the mouth. The first
// two lie inside the grips drawn in AddLauncher, so moving a grip means moving its hand target as
// well.
const Vec2 kTrigger{4, 8};
const Vec2 kFore{20, 7};
const Vec2 kMouth{46, 0};
const Vec2 kTail{-30, 0};

// Draws a rocket pointing along +x of m, with its nose at tip and its tail len units behind. The
// nose cone takes 9 units and the steel stripe runs from 2 units before the tail to 10 behind the
// nose, so len must stay above 12. At len = 14 the stripe is 2 units long.
void Rocket(Ink& ink, const Affine& m, Vec2 tip, float len) {
    Path body;
    body.AddPolygon({m.Apply(tip + Vec2{-len, -3}), m.Apply(tip + Vec2{-9, -3.5f}),
                     m.Apply(tip + Vec2{0, 0}), m.Apply(tip + Vec2{-9, 3.5f}),
                     m.Apply(tip + Vec2{-len, 3})});
    ink.Shape(body, {kWarhead, kWarhead.Darker(0.3f), 2.2f, 1.5f, 1.0f, 0.4f});
    ink.Line({m.Apply(tip + Vec2{-len + 2, 0}), m.Apply(tip + Vec2{-10, 0})}, 2.8f, kSteel);
}

void AddHead(Figure& f, bool upgraded) {
    Path helmet;
    helmet.MoveTo({-12, -12});
    helmet.CubicTo({-12, -30}, {15, -32}, {16, -13});
    helmet.LineTo({18, -11.5f});
    helmet.LineTo({-13.5f, -11.5f});
    helmet.Close();
    f.AddPart(
        {"head",
         helmet,
         {kHelmet, kHelmet.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f},
         9,
         "",
         [upgraded](Ink& ink, const Affine& m) {
             Defender::TrimLine(ink, m, {-11, -16}, {15, -16}, upgraded ? kBrass : kOutline, 2.2f);
             Path goggle;
             goggle.AddRoundPolygon(
                 {m.Apply({2, -22}), m.Apply({14, -21}), m.Apply({14, -15}), m.Apply({2, -16})},
                 2 * m.Scale());
             ink.Flat(Stroke(goggle, 1.8f * m.Scale()), kOutline);
             ink.Flat(goggle, Color::Hex(0x8fd1e8));
         }});
}

void AddVest(Figure& f, bool upgraded) {
    if (upgraded) {
        // Spare rockets in a rack on the back.
        f.AddPart({"torso", Path(), {}, 5, "", [](Ink& ink, const Affine& m) {
                       for (float x : {-17.0f, -12.0f}) {
                           // Turning by -90 degrees makes the rocket's +x point up. Its nose at 30
                           // lands at y = -42 in the torso frame and its tail at y = -16.
                           Affine up = m * Affine::Translate(x, -12) * Affine::Rotate(-90);
                           Rocket(ink, up, {30, 0}, 26);
                       }
                   }});
        // The upgraded look ends here, so the khaki vest and its pockets belong to the plain look
        // alone.
        return;
    }
    Path vest;
    vest.AddRoundPolygon({{-10, -2}, {9, -2}, {10.5f, -24}, {4, -30}, {-7, -30}, {-10.5f, -22}}, 4);
    f.AddPart({"torso",
               vest,
               {kVest, kVest.Darker(0.25f), 3.0f, 4, 0},
               7,
               "",
               [](Ink& ink, const Affine& m) {
                   for (float y : {-20.0f, -10.0f}) {
                       Path pocket;
                       pocket.AddPolygon({m.Apply({1, y}), m.Apply({8, y}), m.Apply({8, y + 6}),
                                          m.Apply({1, y + 6})});
                       ink.Flat(Stroke(pocket, 1.3f * m.Scale()), kOutline, 0.6f);
                   }
               }});
}

void AddLauncher(Figure& f, bool upgraded) {
    // Adds one tube whose axis lies at height y. The outer lambda may capture by reference since
    // it is called only inside AddLauncher; the painter within is kept by the figure and so copies
    // y and upgraded.
    auto tube = [&](float y, int layer) {
        Path t;
        t.AddRoundRect(kTail.x, y - 5.5f, kMouth.x - kTail.x, 11, 3);
        t.AddRoundRect(kTail.x - 3, y - 7, 6, 14, 2);   // flared back end
        t.AddRoundRect(kMouth.x - 5, y - 7, 6, 14, 2);  // muzzle ring
        f.AddPart({"prop",
                   t,
                   {kTube, kTube.Darker(0.3f), 3.0f, 3, 1.5f, 0.35f},
                   layer,
                   "",
                   [y, upgraded](Ink& ink, const Affine& m) {
                       Color band = upgraded ? kBrass : Color::Hex(0xe6c343);
                       Defender::TrimLine(ink, m, {10, y - 5}, {10, y + 5}, band, 2.4f);
                       if (upgraded)
                           Defender::TrimLine(ink, m, {-14, y - 5}, {-14, y + 5}, band, 2.4f);
                   }});
    };
    // The tube body is 11 high, so an axis at -11 stacks the second one edge to edge: it covers
    // -16.5 to -5.5 and the main one -5.5 to 5.5.
    if (upgraded) tube(-11, 11);
    tube(0, 11);
    Path grip;
    grip.AddRoundRect(2, 4, 5, 10, 1.5f);
    grip.AddRoundRect(18, 4, 5, 8, 1.5f);
    f.AddPart({"prop", grip, {kGunMetal, kGunMetal.Darker(0.3f), 2.5f, 1.5f, 0}, 11});
    if (upgraded) {
        Path sight;
        sight.AddRoundRect(14, -26, 12, 7, 2);
        sight.AddRect(18, -19, 3, 3);
        f.AddPart({"prop", sight, Defender::Metal(kBrass, 1.5f), 11});
    }
    // The loaded rocket's warhead in the tube's mouth; a spare one in the far hand on reload.
    f.AddPart({"prop", Path(), {}, 11, "rocket", [upgraded](Ink& ink, const Affine& m) {
                   // The nose stands 9 units out of the mouth and the tail sits 5 units inside it,
                   // hidden rocket length being left out. The second call uses the upper tube's
                   // height of -11.
                   Rocket(ink, m, {kMouth.x + 9, 0}, 14);
                   if (upgraded) Rocket(ink, m, {kMouth.x + 9, -11}, 14);
               }});
    f.AddPart({"armB_lower", Path(), {}, 12, "handRocket", [](Ink& ink, const Affine& m) {
                   // Moves to the hand, 14 units down the forearm, and turns the rocket along the
                   // arm. It then spans y = 0 to 30, so the hand holds it near the middle.
                   Affine along = m * Affine::Translate(0, 14) * Affine::Rotate(-90);
                   Rocket(ink, along, {14, 0}, 30);
               }});
}

Pose Aim(float bob) {
    HumanoidDef d = Rocketeer::Proportions();
    Pose p = Defender::Stand(d, bob, -8, 10);
    Humanoid::Reach(p, d, false, "prop", kFore, true);
    Humanoid::Reach(p, d, true, "prop", kTrigger, true);
    p.Angle("torso", 2).Angle("head", 2).Angle("prop", -3);
    // Replaces the whole tag set, so the loaded rocket is the one tag left.
    p.tags = {"rocket"};
    return p;
}

}  // namespace

HumanoidDef Rocketeer::Proportions() {
    HumanoidDef d;
    d.prop = {2, -31};  // the tube rests on the shoulder
    return d;
}

Figure Rocketeer::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    DefenderLook look;
    look.shirt = kShirt;
    look.trouser = kTrouser;
    look.plate = Color::Hex(0x62766a);
    look.upgraded = upgraded;
    look.bulk = 1.0f;
    Defender::AddBody(f, d, look);
    AddVest(f, upgraded);
    AddHead(f, upgraded);
    AddLauncher(f, upgraded);
    return f;
}

std::vector<Pose> Rocketeer::Idle() {
    std::vector<Pose> out;
    for (float bob : {0.0f, 0.8f, 1.5f, 0.8f}) {
        Pose p = Aim(bob);
        p.Angle("prop", -3 - 0.5f * bob);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Rocketeer::Shoot() {
    std::vector<Pose> out;
    const float kick[4] = {0, 1.0f, 0.5f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        Pose p = Aim(0);
        // The kick peaks on frame 1: the tube slides back 4 units and tips to -8 degrees while the
        // torso rocks from 2 to -2. Frame 0 is the plain aim.
        p.shifts["prop"] = {-4.0f * kick[i], 0};
        p.Angle("prop", -3 - 5 * kick[i]).Angle("torso", 2 - 4 * kick[i]);
        if (i > 0) p.tags.clear();  // the rocket has left
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Rocketeer::Reload() {
    // Tube lowered, a rocket from the rack slid into the mouth, tube back up.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // Entries 1 and 2 are torso positions, first near the back and then out in front; the others
    // are prop positions. onTube picks the frame for Reach, so both tables must change together.
    const Vec2 hand[5] = {kFore, {-6, -14}, {22, -12}, kFore, kFore};
    const bool onTube[5] = {true, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        Pose p = Defender::Stand(d, 1.0f, -8, 10);
        Humanoid::Reach(p, d, true, "prop", kTrigger, true);
        if (onTube[i])
            Humanoid::Reach(p, d, false, "prop", hand[i], true);
        else
            Humanoid::Reach(p, d, false, "torso", hand[i], true);
        p.Angle("prop", i == 4 ? 2 : 14).Angle("torso", 6).Angle("head", 12);
        // The rocket is in the hand on frames 1 and 2 and in the tube from frame 3, so the two
        // parts are not shown together. Frame 0 shows neither.
        if (i == 1 || i == 2) p.tags.insert("handRocket");
        if (i >= 3) p.tags.insert("rocket");
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Rocketeer::Dead() {
    return Defender::Fall(Proportions(), {}, -50);
}

void Rocketeer::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place) {
    if (action != "Shoot") return;
    const float flash[4] = {0, 28, 14, 0};
    const float smoke[4] = {0, 0.05f, 0.4f, 0.75f};
    // Frame 0 comes before the shot and gets no smoke. From frame 1 the smoke value climbs through
    // 0.05, 0.4 and 0.75 while the flash fades from 28 through 14 to 0.
    if (frame > 0) {
        Ink ink(c);
        effects::Smoke(ink, f.Socket(p, place, "prop", kTail + Vec2{-8, 0}), 12,
                       smoke[std::min(frame, 3)], 80u);
    }
    // min keeps frames past 3 on the last entry, where the flash is 0. It does not bound the index
    // from below, so frame has to be 0 or more.
    Defender::Flash(c, f, p, place, "prop", kMouth, flash[std::min(frame, 3)],
                    81u + static_cast<unsigned>(frame));
}

}  // namespace vex::art
