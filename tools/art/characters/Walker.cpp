/*
 * Draws a shambling zombie as a jointed figure and poses it for idle, walk, attack and death
 * clips. Build hangs limbs, torso and head on a skeleton made from Proportions, with a layer
 * number per part to settle what covers what. Hunch is the shared base pose, with planted feet, a
 * forward lean and outstretched arms; Idle varies its inputs, Walk replaces its feet, and Attack
 * replaces its upper body. Dead starts from an empty pose, since a toppling body cannot keep its
 * feet planted. The figure faces +x, so positive angles lean it forward.
 */
#include "Walker.h"

#include <cmath>

#include "Palette.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kTie = Color::Hex(0xe2452b);
const Color kShoe = Color::Hex(0x3f3a3d);

Color Far(Color c) { return c.Darker(0.16f); }

InkStyle Flesh(Color c) { return {c, c.Darker(0.25f), 3.0f, 4, 0}; }

void AddLeg(Figure& f, const HumanoidDef& d, const std::string& side, bool far) {
    Color pants = far ? Far(kZombiePants) : kZombiePants;
    Color skin = far ? Far(kZombieSkin) : kZombieSkin;
    int layer = far ? 2 : 4;
    f.AddPart({side + "_upper", Path().AddTaper({0, 0}, {0, d.thigh}, 6.5f, 5.5f), Flesh(pants), layer});
    // Torn trouser leg ends above the ankle and shows the shin.
    f.AddPart({side + "_lower", Path().AddTaper({0, 0}, {0, d.shin}, 4.2f, 3.6f), Flesh(skin), layer});
    Path cuff;
    // The zigzag hem ends between y 8 and 11. With a shin of 20 the shoe starts at 17, which
    // leaves a band of bare skin between them.
    cuff.AddPolygon({{-5.5f, -1}, {5.5f, -1}, {5.5f, 8}, {3, 10.5f}, {1, 8}, {-2, 11}, {-5.5f, 8.5f}});
    f.AddPart({side + "_lower", cuff, Flesh(pants), layer});
    Path shoe;
    // The sole lies at shin + ankle, so an ankle target of -d.ankle, as used by Hunch and Walk,
    // puts the shoe on the ground at y 0.
    shoe.AddRoundPolygon({{-5, d.shin - 3}, {4, d.shin - 3}, {10, d.shin + 1},
                          {10, d.shin + d.ankle}, {-5, d.shin + d.ankle}}, 2.5f);
    Color s = far ? Far(kShoe) : kShoe;
    f.AddPart({side + "_lower", shoe, {s, s.Darker(0.3f), 3.0f, 2, 1.0f, 0.25f}, layer});
}

// One layer serves the whole arm, as there is no prop to pass between sleeve and hand. Build gives
// the far arm 0, behind the torso, and the near arm 10, in front of the head on 8.
void AddArm(Figure& f, const HumanoidDef& d, const std::string& side, bool far, int layer) {
    Color sleeve = far ? Far(kZombieShirt) : kZombieShirt;
    Color skin = far ? Far(kZombieSkin) : kZombieSkin;
    Path upper;
    upper.AddTaper({0, 0}, {0, d.upperArm}, 5.0f, 4.2f);
    f.AddPart({side + "_upper", upper, Flesh(sleeve), layer});
    f.AddPart({side + "_lower", Path().AddTaper({0, -1}, {0, d.foreArm - 1}, 3.8f, 3.3f),
               Flesh(skin), layer});
    // Ragged sleeve end over the elbow.
    Path rag;
    rag.AddPolygon({{-5, -3}, {5, -3}, {5, 3}, {2.5f, 5.5f}, {0, 3}, {-3, 6}, {-5, 3}});
    f.AddPart({side + "_lower", rag, Flesh(sleeve), layer});
    // Clawed hand: palm and three fingers.
    Path hand;
    // The palm overlaps the forearm, which stops at foreArm - 1, so the wrist shows no gap. The
    // outer fingers spread sideways by one unit towards their tips.
    hand.AddCircle({0, d.foreArm + 1}, 4.0f);
    hand.AddCapsule({-2.5f, d.foreArm + 2}, {-3.5f, d.foreArm + 7}, 1.5f);
    hand.AddCapsule({0, d.foreArm + 3}, {0, d.foreArm + 8}, 1.5f);
    hand.AddCapsule({2.5f, d.foreArm + 2}, {3.5f, d.foreArm + 7}, 1.5f);
    f.AddPart({side + "_lower", hand, {skin, skin.Darker(0.25f), 2.5f, 2, 0}, layer});
}

void AddTorso(Figure& f) {
    Path shirt;
    shirt.AddRoundPolygon({{-11, 3}, {10, 3}, {12, -22}, {7, -31}, {-8, -31}, {-13, -22}}, 5);
    f.AddPart({"torso", shirt, {kZombieShirt, kZombieShirt.Darker(0.28f), 3.0f, 6, 0}, 6, "",
               [](Ink& ink, const Affine& m) {
                   // Tears showing green skin, and a hanging tie.
                   Path tear;
                   tear.AddPolygon({m.Apply({-6, -12}), m.Apply({-1, -16}), m.Apply({1, -10}),
                                    m.Apply({-2, -6}), m.Apply({-5, -8})});
                   ink.Flat(tear, kZombieSkin.Darker(0.1f));
                   ink.Line({m.Apply({-7, -7}), m.Apply({-3, -9}), m.Apply({-1, -6})}, 1.3f, kOutline, 0.7f);
                   Path tie;
                   tie.AddPolygon({m.Apply({5, -29}), m.Apply({9, -29}), m.Apply({10, -14}),
                                   m.Apply({8, -10}), m.Apply({5.5f, -14})});
                   ink.Shape(tie, {kTie, kTie.Darker(0.3f), 2.2f, 2, 1.0f, 0.4f});
                   Path belt;
                   belt.AddPolygon({m.Apply({-11, -2}), m.Apply({10, -2}), m.Apply({10, 2}),
                                    m.Apply({-11, 2})});
                   ink.Flat(belt, Color::Hex(0x3a3338));
               }});
}

void AddHead(Figure& f) {
    Path head;
    head.AddRoundPolygon({{-9, -4}, {-11, -16}, {-6, -25}, {5, -26}, {12, -19}, {14, -10}, {11, -2},
                          {2, 1}},
                         5);
    f.AddPart({"head", head, {kZombieSkin, kZombieSkin.Darker(0.25f), 3.0f, 5, 1.5f, 0.3f}, 8, "",
               [](Ink& ink, const Affine& m) {
                   // Sunken, glowing eye; heavy brow; open jaw; stitches and tufts of hair.
                   Path socket;
                   // Painted from back to front: socket, eye, pupil. The pupil sits 0.8 ahead of
                   // the eye's centre, which turns the gaze towards +x.
                   socket.AddEllipse(m.Apply({7, -15}), 4.2f, 3.8f);
                   ink.Flat(socket, Color::Hex(0x4a5a3a));
                   Path eye;
                   eye.AddCircle(m.Apply({7.5f, -15}), 2.6f);
                   ink.Flat(eye, kZombieEye);
                   Path pupil;
                   pupil.AddCircle(m.Apply({8.3f, -15}), 1.0f);
                   ink.Flat(pupil, kOutline);
                   ink.Line({m.Apply({2, -20}), m.Apply({11, -19.5f})}, 2.0f, kOutline);
                   Path mouth;
                   mouth.AddPolygon({m.Apply({5, -6}), m.Apply({13, -7}), m.Apply({11, -2}),
                                     m.Apply({6, -2.5f})});
                   ink.Flat(mouth, Color::Hex(0x3a1f24));
                   // Two short pale strokes from the upper edge of the mouth make the teeth, so
                   // they have to come after the dark fill.
                   ink.Line({m.Apply({7, -6.5f}), m.Apply({7.5f, -4.5f})}, 1.2f, Color::Hex(0xf2ecd0));
                   ink.Line({m.Apply({10, -7}), m.Apply({10.2f, -5})}, 1.2f, Color::Hex(0xf2ecd0));
                   ink.Line({m.Apply({-6, -19}), m.Apply({-1, -13})}, 1.3f, kOutline, 0.8f);
                   // Three ticks across the scar drawn just before. The term (t + 3.5) * 0.8 moves
                   // each one down as the scar descends: they start at y -19.1, -17.5 and -15.9.
                   for (float t : {-5.5f, -3.5f, -1.5f})
                       ink.Line({m.Apply({t - 1, -17.5f + (t + 3.5f) * 0.8f}),
                                 m.Apply({t + 1.5f, -16.5f + (t + 3.5f) * 0.8f})},
                                1.0f, kOutline, 0.8f);
                   for (Vec2 hair : {Vec2{-4, -25}, Vec2{0, -26.5f}, Vec2{4, -26}})
                       ink.Line({m.Apply(hair), m.Apply(hair + Vec2{-2, -4})}, 1.6f, Color::Hex(0x3d3530));
               }});
}

// sway tips the torso one way and the head back by twice as much, while the arms move in opposite
// directions. Sway 1.5 gives torso 17.5, head 5, armB_upper -73.5 and armF_upper -74.5. A positive
// bob lowers the pelvis.
Pose Hunch(float bob, float sway) {
    HumanoidDef d = Walker::Proportions();
    Pose p;
    p.shifts["pelvis"] = {0, bob};
    p.Angle("torso", 16 + sway).Angle("head", 8 - sway * 2);
    p.Angle("armB_upper", -78 + sway * 3).Angle("armB_lower", -8);
    p.Angle("armF_upper", -70 - sway * 3).Angle("armF_lower", -14);
    Humanoid::PlantFeet(p, d, {-8, -d.ankle}, {7, -d.ankle});
    return p;
}

}  // namespace

HumanoidDef Walker::Proportions() {
    HumanoidDef d;
    d.thigh = 20;
    d.shin = 20;
    d.upperArm = 15;
    d.foreArm = 13;
    // The neck joint sits 4 units forward, which pushes the head out ahead of the shoulders.
    d.neck = {4, -30};
    return d;
}

Figure Walker::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    AddArm(f, d, "armB", true, 0);
    AddLeg(f, d, "legB", true);
    AddLeg(f, d, "legF", false);
    AddTorso(f);
    AddHead(f);
    AddArm(f, d, "armF", false, 10);
    return f;
}

std::vector<Pose> Walker::Idle() {
    std::vector<Pose> out;
    const float sway[3] = {0, 1.5f, 0.6f};
    // The bob follows the sway at 0.6 of its size, so the body sinks as it leans: sway 1.5 comes
    // with bob 0.9.
    for (float s : sway) out.push_back(Hunch(s * 0.6f, s));
    return out;
}

std::vector<Pose> Walker::Walk() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        // i / n stops at 7/8, one step short of a full turn, so the loop closes on frame 0 without
        // showing the same pose twice.
        float phase = 2.0f * kPi * static_cast<float>(i) / n;
        auto foot = [&](float ph) {
            // Stance foot slides back on the ground; the swing foot shuffles forward, barely lifted.
            float x = 9.0f * std::cos(ph);
            float lift = std::max(0.0f, -std::sin(ph)) * 5.0f;
            return Vec2{x, -d.ankle - lift};
        };
        // The body is lowest when the feet are furthest apart and highest as they pass. Phase 0
        // gives Hunch a shift of 1, phase pi / 2 gives -0.5.
        float bob = 1.5f * std::fabs(std::sin(phase));
        Pose p = Hunch(-bob + 1.0f, 2.0f * std::sin(phase));
        // Hunch has already planted the feet at its standing spots, so ik is emptied before the
        // walking targets go in.
        p.ik.clear();
        // The feet are half a cycle apart, so one is on the ground while the other swings.
        Humanoid::PlantFeet(p, d, foot(phase + kPi), foot(phase));
        // Full angles around the same bases as in Hunch, with a swing of 8 where Hunch gives 6 at
        // this sway.
        p.Angle("armB_upper", -78 + 8 * std::sin(phase)).Angle("armF_upper", -70 - 8 * std::sin(phase));
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Walker::Attack() {
    std::vector<Pose> out;
    struct Key {
        float lean, arms, fore, head;
    };
    // Rear back with both arms high, then club down and forward, then recover.
    const Key keys[5] = {{8, -120, -20, 0}, {-2, -165, -30, -8}, {32, -55, -10, 14},
                         {38, -35, -5, 16}, {22, -70, -12, 8}};
    for (const Key& k : keys) {
        // Supplies the planted feet; the torso, head and arm angles are all given again below from
        // the key.
        Pose p = Hunch(0, 0);
        p.Angle("torso", k.lean).Angle("head", k.head);
        // The 6 extra degrees keep the far arm from lining up with the near one. In the rear-back
        // key they get -159 and -165.
        p.Angle("armB_upper", k.arms + 6).Angle("armB_lower", k.fore);
        p.Angle("armF_upper", k.arms).Angle("armF_lower", k.fore);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Walker::Dead() {
    std::vector<Pose> out;
    struct Key {
        float tilt, drop, knee, opacity;
    };
    // Buckle at the knees, topple forward onto the face, fade.
    const Key keys[7] = {{4, 0, 10, 1},    {18, 2, 30, 1},  {45, 4, 40, 1},   {75, 6, 25, 1},
                         {90, 9, 10, 1},   {90, 9, 10, 0.6f}, {90, 9, 10, 0.25f}};
    for (const Key& k : keys) {
        // No feet are planted here, so the leg angles below shape the buckling knees.
        Pose p;
        p.tilt = k.tilt;
        // The pivot lies ahead of the body's centre, and the positive tilt topples the figure
        // forward over it, up to 90 when it lies flat.
        p.pivot = {10, 0};
        p.offset = {0, k.drop};
        p.Angle("torso", 16 + k.knee * 0.3f).Angle("head", 20);
        // The upper legs swing forward while the lower legs fold back. Knee 40 gives -40 and 48
        // for the far leg, -24 and 40 for the near one.
        p.Angle("legB_upper", -k.knee).Angle("legB_lower", k.knee * 1.2f);
        p.Angle("legF_upper", -k.knee * 0.6f).Angle("legF_lower", k.knee);
        // The arms reach further past the head as the body tips: at tilt 90 the upper arms get
        // -145 and -144.
        p.Angle("armB_upper", -100 - k.tilt * 0.5f).Angle("armB_lower", -10);
        p.Angle("armF_upper", -90 - k.tilt * 0.6f).Angle("armF_lower", -20);
        // The last three keys share one pose and differ in opacity alone, so the body lies still
        // while it fades to 0.25.
        p.opacity = k.opacity;
        out.push_back(p);
    }
    return out;
}

}  // namespace vex::art
