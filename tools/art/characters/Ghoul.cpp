/*
 * Hangs a zombie's body parts on a Humanoid skeleton and computes its pose lists. AddBody runs the
 * local part builders, which attach shapes to named bones on fixed layers; GhoulLook supplies
 * colours and thickness, HumanoidDef supplies limb lengths. Walk and Club start from Hunch and
 * replace some of its angles, while Topple fills in fresh poses without foot targets. Skeleton,
 * body and poses must share one HumanoidDef, or the shapes and planted ankles no longer fit the
 * bones.
 */
#include "Ghoul.h"

#include <algorithm>
#include <cmath>

namespace vex::art {
namespace {

using namespace palette;

// Shapes are given in the bone's own frame, where a limb hangs along +y, so {0, d.thigh} is the
// knee and {0, d.shin} the ankle. The far leg takes darker colours and layer 2 against 4, which
// keeps it behind the near one.
void AddLeg(Figure& f, const HumanoidDef& d, const GhoulLook& look, const std::string& side,
            bool far) {
    Color pants = far ? Ghoul::Far(look.pants) : look.pants;
    Color skin = far ? Ghoul::Far(look.skin) : look.skin;
    float k = look.limb;
    int layer = far ? 2 : 4;
    f.AddPart({side + "_upper", Path().AddTaper({0, 0}, {0, d.thigh}, 6.5f * k, 5.5f * k),
               Ghoul::Flesh(pants), layer});
    // Torn trouser leg ends above the ankle and shows the shin.
    f.AddPart({side + "_lower", Path().AddTaper({0, 0}, {0, d.shin}, 4.2f * k, 3.6f * k),
               Ghoul::Flesh(skin), layer});
    Path cuff;
    float w = 5.5f * k;
    // The ragged hem ends between 8 and 11 below the knee whatever the shin length, so a shin of
    // 20 shows at least 9 of skin. Only the outer corners follow the limb factor; w has to stay
    // above 3 to keep the hem points in order from right to left.
    cuff.AddPolygon({{-w, -1}, {w, -1}, {w, 8}, {3, 10.5f}, {1, 8}, {-2, 11}, {-w, 8.5f}});
    f.AddPart({side + "_lower", cuff, Ghoul::Flesh(pants), layer});
    Path foot;
    if (look.shoes) {
        // The sole lies d.ankle below the ankle joint. Foot targets sit at y = -d.ankle, so an
        // upright shin puts the sole exactly on the ground: with shin 20 and ankle 4 the sole is
        // at 24 in this frame.
        foot.AddRoundPolygon({{-5 * k, d.shin - 3},
                              {4 * k, d.shin - 3},
                              {10 * k, d.shin + 1},
                              {10 * k, d.shin + d.ankle},
                              {-5 * k, d.shin + d.ankle}},
                             2.5f);
        Color s = far ? Ghoul::Far(look.shoe) : look.shoe;
        f.AddPart({side + "_lower", foot, {s, s.Darker(0.3f), 3.0f, 2, 1.0f, 0.25f}, layer});
    } else {
        foot.AddRoundPolygon({{-4 * k, d.shin - 2},
                              {3 * k, d.shin - 2},
                              {9 * k, d.shin + 1.5f},
                              {9 * k, d.shin + d.ankle},
                              {-4 * k, d.shin + d.ankle}},
                             2.5f);
        f.AddPart({side + "_lower", foot, Ghoul::Flesh(skin), layer});
    }
}

void AddArm(Figure& f, const HumanoidDef& d, const GhoulLook& look, const std::string& side,
            bool far, int layer) {
    Color sleeve = far ? Ghoul::Far(look.shirt) : look.shirt;
    Color skin = far ? Ghoul::Far(look.skin) : look.skin;
    float k = look.limb;
    Path upper;
    upper.AddTaper({0, 0}, {0, d.upperArm}, 5.0f * k, 4.2f * k);
    // Without sleeves the same shape is painted in skin colour, and the rag further down is left
    // out.
    f.AddPart({side + "_upper", upper, Ghoul::Flesh(look.sleeves ? sleeve : skin), layer});
    // Starts 1 above the elbow so that it overlaps the upper arm and a bent joint shows no gap.
    f.AddPart({side + "_lower", Path().AddTaper({0, -1}, {0, d.foreArm - 1}, 3.8f * k, 3.3f * k),
               Ghoul::Flesh(skin), layer});
    if (look.sleeves) {
        Path rag;
        float w = 5 * k;
        rag.AddPolygon({{-w, -3}, {w, -3}, {w, 3}, {2.5f, 5.5f}, {0, 3}, {-3, 6}, {-w, 3}});
        f.AddPart({side + "_lower", rag, Ghoul::Flesh(sleeve), layer});
    }
    // Clawed hand: palm and three fingers.
    Path hand;
    // The hand is placed from the end of the forearm, the point that Humanoid::Reach brings to its
    // target. For a forearm of 13 and k = 1 the palm centre is at 14 and the middle finger's axis
    // ends at 21.
    float r = 4.0f * k, fl = d.foreArm;
    hand.AddCircle({0, fl + 1}, r);
    hand.AddCapsule({-2.5f * k, fl + 2}, {-3.5f * k, fl + 2 + 5 * k}, 1.5f * k);
    hand.AddCapsule({0, fl + 3}, {0, fl + 3 + 5 * k}, 1.5f * k);
    hand.AddCapsule({2.5f * k, fl + 2}, {3.5f * k, fl + 2 + 5 * k}, 1.5f * k);
    f.AddPart({side + "_lower", hand, {skin, skin.Darker(0.25f), 2.5f, 2, 0}, layer});
}

void AddTorso(Figure& f, const GhoulLook& look) {
    float w = look.bulk, h = look.torsoHeight;
    Path shirt;
    // `bulk` pushes both sides outwards, less at the neck edge (0.7 of it) than at the hem. The
    // height only moves the upper corners: 31 puts the widest points near y = -22.
    shirt.AddRoundPolygon({{-11 - w, 3},
                           {10 + w, 3},
                           {12 + w, -h * 0.71f},
                           {7 + w * 0.7f, -h},
                           {-8 - w * 0.7f, -h},
                           {-13 - w, -h * 0.71f}},
                          5);
    Color skin = look.skin;
    bool tears = look.shirtTears;
    // The callback keeps copies of skin, tears and w. It runs when the figure is drawn, by which
    // time the caller's GhoulLook may be gone, so a captured reference would dangle.
    f.AddPart({"torso",
               shirt,
               {look.shirt, look.shirt.Darker(0.28f), 3.0f, 6, 0},
               6,
               "",
               [skin, tears, w](Ink& ink, const Affine& m) {
                   if (tears) {
                       Path tear;
                       tear.AddPolygon({m.Apply({-6 - w * 0.5f, -12}), m.Apply({-1, -16}),
                                        m.Apply({1, -10}), m.Apply({-2, -6}),
                                        m.Apply({-5 - w * 0.5f, -8})});
                       ink.Flat(tear, skin.Darker(0.1f));
                       ink.Line({m.Apply({-7, -7}), m.Apply({-3, -9}), m.Apply({-1, -6})}, 1.3f,
                                kOutline, 0.7f);
                   }
                   Path belt;
                   // Uses the same x limits as the shirt's hem, so the belt still reaches both
                   // edges when the bulk changes: -12 to 11 for a bulk of 1.
                   belt.AddPolygon({m.Apply({-11 - w, -2}), m.Apply({10 + w, -2}),
                                    m.Apply({10 + w, 2}), m.Apply({-11 - w, 2})});
                   ink.Flat(belt, Color::Hex(0x3a3338));
               }});
}

void AddHead(Figure& f, const GhoulLook& look) {
    Path head;
    head.AddRoundPolygon(
        {{-9, -4}, {-11, -16}, {-6, -25}, {5, -26}, {12, -19}, {14, -10}, {11, -2}, {2, 1}}, 5);
    Color eye = look.eye;
    // The face is drawn from the head part's callback and so receives that part's transform; it
    // turns and moves with the head in every pose.
    f.AddPart({"head",
               head,
               {look.skin, look.skin.Darker(0.25f), 3.0f, 5, 1.5f, 0.3f},
               8,
               "",
               [eye](Ink& ink, const Affine& m) {
                   Ghoul::Face(ink, m, eye);
                   for (Vec2 hair : {Vec2{-4, -25}, Vec2{0, -26.5f}, Vec2{4, -26}})
                       ink.Line({m.Apply(hair), m.Apply(hair + Vec2{-2, -4})}, 1.6f,
                                Color::Hex(0x3d3530));
               }});
}

}  // namespace

// Leaving out the head skips just its shape. The "head" bone belongs to the skeleton, so a caller
// can still attach its own head there; layer 8 is the one used here.
void Ghoul::AddBody(Figure& f, const HumanoidDef& d, const GhoulLook& look, bool head) {
    AddArm(f, d, look, "armB", true, 0);
    AddLeg(f, d, look, "legB", true);
    AddLeg(f, d, look, "legF", false);
    AddTorso(f, look);
    if (head) AddHead(f, look);
    AddArm(f, d, look, "armF", false, 10);
}

void Ghoul::Face(Ink& ink, const Affine& m, Color eye, Vec2 at) {
    // Apply places only the points, so ellipse and circle radii need the scale applied by hand.
    // Line widths are passed on as they are.
    float s = m.Scale();
    Path socket;
    socket.AddEllipse(m.Apply(at), 4.2f * s, 3.8f * s);
    ink.Flat(socket, Color::Hex(0x4a5a3a));
    Path ball;
    ball.AddCircle(m.Apply(at + Vec2{0.5f, 0}), 2.6f * s);
    ink.Flat(ball, eye);
    Path pupil;
    pupil.AddCircle(m.Apply(at + Vec2{1.3f, 0}), 1.0f * s);
    // Drawing order matters: socket, ball and pupil overlap, and each has to cover part of the one
    // before. The pupil is shifted towards +x, the way the figure faces.
    ink.Flat(pupil, kOutline);
    ink.Line({m.Apply(at + Vec2{-5, -5}), m.Apply(at + Vec2{4, -4.5f})}, 2.0f, kOutline);
    Path mouth;
    mouth.AddPolygon({m.Apply(at + Vec2{-2, 9}), m.Apply(at + Vec2{6, 8}),
                      m.Apply(at + Vec2{4, 13}), m.Apply(at + Vec2{-1, 12.5f})});
    ink.Flat(mouth, Color::Hex(0x3a1f24));
    ink.Line({m.Apply(at + Vec2{0, 8.5f}), m.Apply(at + Vec2{0.5f, 10.5f})}, 1.2f,
             Color::Hex(0xf2ecd0));
    ink.Line({m.Apply(at + Vec2{3, 8}), m.Apply(at + Vec2{3.2f, 10})}, 1.2f, Color::Hex(0xf2ecd0));
    ink.Line({m.Apply(at + Vec2{-13, -4}), m.Apply(at + Vec2{-8, 2})}, 1.3f, kOutline, 0.8f);
}

Pose Ghoul::Hunch(const HumanoidDef& d, float bob, float sway, float lean) {
    Pose p;
    // y grows downwards, so a positive bob lowers the hips. The ankles stay on their targets and
    // the knees take up the difference.
    p.shifts["pelvis"] = {0, bob};
    // The head makes up for half of any lean beyond 16 and for twice the sway. With lean 14 and
    // sway 1.5 the torso gets 15.5 and the head 8 - 3 + 1 = 6.
    p.Angle("torso", lean + sway).Angle("head", 8 - sway * 2 - (lean - 16) * 0.5f);
    p.Angle("armB_upper", -78 + sway * 3).Angle("armB_lower", -8);
    p.Angle("armF_upper", -70 - sway * 3).Angle("armF_lower", -14);
    Humanoid::PlantFeet(p, d, {-8, -d.ankle}, {7, -d.ankle});
    return p;
}

std::vector<Pose> Ghoul::Walk(const HumanoidDef& d, float stride, float lift, float swing,
                              float lean, float bounce) {
    std::vector<Pose> out;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        float phase = 2.0f * kPi * static_cast<float>(i) / n;
        auto foot = [&](float ph) {
            // Stance foot slides back on the ground; the swing foot comes forward, lifted.
            float x = stride * std::cos(ph);
            // Only the half cycle with a negative sine lifts the foot. With stride 9 and lift 4,
            // phase 0 gives x = 9 on the ground, a quarter turn x = 0 on the ground, half a turn x
            // = -9, and three quarters x = 0 raised by 4.
            float up = std::max(0.0f, -std::sin(ph)) * lift;
            return Vec2{x, -d.ankle - up};
        };
        // The body is highest when the feet pass each other and lowest when they are furthest
        // apart. With a bounce of 1.2 the pelvis shift goes from 1 at frame 0 to -0.2 at frame 2.
        float bob = bounce * std::fabs(std::sin(phase));
        Pose p = Hunch(d, -bob + 1.0f, 2.0f * std::sin(phase), lean);
        // Hunch has already recorded targets for its standing feet. They have to go before the
        // walking ones are added, since PlantFeet appends and would leave both pairs in the pose.
        p.ik.clear();
        // The feet run half a cycle apart, so one is carried forward while the other slides back.
        Humanoid::PlantFeet(p, d, foot(phase + kPi), foot(phase));
        p.Angle("armB_upper", -78 + swing * std::sin(phase))
            .Angle("armF_upper", -70 - swing * std::sin(phase));
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Ghoul::Club(const HumanoidDef& d, float lean) {
    std::vector<Pose> out;
    struct Key {
        float lean, arms, fore, head;
    };
    const Key keys[5] = {{-8, -120, -20, 0},
                         {-18, -165, -30, -8},
                         {16, -55, -10, 14},
                         {22, -35, -5, 16},
                         {6, -70, -12, 8}};
    for (const Key& k : keys) {
        Pose p = Hunch(d, 0, 0, lean);
        // The key's lean is added to the stance, but its head angle is absolute. With a lean of 14
        // the torso swings back to -4 in the second frame and forward to 36 in the fourth, while
        // Hunch's foot targets hold the feet still.
        p.Angle("torso", lean + k.lean).Angle("head", k.head);
        p.Angle("armB_upper", k.arms + 6).Angle("armB_lower", k.fore);
        p.Angle("armF_upper", k.arms).Angle("armF_lower", k.fore);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Ghoul::Topple(const HumanoidDef&, float lean) {
    std::vector<Pose> out;
    struct Key {
        float tilt, drop, knee, opacity;
    };
    // The last three keys hold the same lying pose and differ only in opacity, so the fade starts
    // after the fall has ended.
    const Key keys[7] = {{4, 0, 10, 1},  {18, 2, 30, 1},    {45, 4, 40, 1},    {75, 6, 25, 1},
                         {90, 9, 10, 1}, {90, 9, 10, 0.6f}, {90, 9, 10, 0.25f}};
    for (const Key& k : keys) {
        // Starts from an empty pose, not from Hunch: foot targets fixed to the ground would fight
        // the knee angles set below.
        Pose p;
        p.tilt = k.tilt;
        p.pivot = {10, 0};
        p.offset = {0, k.drop};
        // The buckling also bends the torso. At knee 40 and lean 14 it reaches 26, with the far
        // thigh at -40 and its shin at 48.
        p.Angle("torso", lean + k.knee * 0.3f).Angle("head", 20);
        p.Angle("legB_upper", -k.knee).Angle("legB_lower", k.knee * 1.2f);
        p.Angle("legF_upper", -k.knee * 0.6f).Angle("legF_lower", k.knee);
        p.Angle("armB_upper", -100 - k.tilt * 0.5f).Angle("armB_lower", -10);
        p.Angle("armF_upper", -90 - k.tilt * 0.6f).Angle("armF_lower", -20);
        p.opacity = k.opacity;
        out.push_back(p);
    }
    return out;
}

}  // namespace vex::art
