/*
 * Draws a rifleman as a jointed figure and poses him for idle, shoot, reload and death clips.
 * Build makes a skeleton from Proportions and hangs parts on its named joints, each with a layer
 * number that settles what covers what. The clip methods return one Pose per frame. Most start
 * from Stand or Aim, which place feet and hands by target points, while Dead sets the limb angles
 * itself. Tags link poses to parts: "mag" goes with the magazine in the rifle, "handMag" with the
 * one in the far hand. Figure and poses have to share the same Proportions, because the targets
 * are worked out from its lengths.
 */
#include "Soldier.h"

#include "Palette.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kTrouser = Color::Hex(0x5f6b34);
const Color kPack = Color::Hex(0xa8915c);
const Color kWoodStock = Color::Hex(0x8c5a31);
const Color kPlate = Color::Hex(0x5b7c9c);
const Color kHelmet = Color::Hex(0x66744a);

// Far-side limbs are a shade darker so the near side reads in front.
Color Far(Color c) { return c.Darker(0.14f); }

InkStyle Cloth(Color c, float depth = 4.0f) { return {c, c.Darker(0.24f), 3.0f, depth, 0}; }

// Grip points on the rifle, "prop" frame.
const Vec2 kTriggerGrip{1, 4};
// Lies inside the wooden fore-end that AddRifle draws (x 12 to 23, y 1.5 to 6). Move the two
// together, or the far hand leaves the wood.
const Vec2 kForeGrip{17, 3};
// Lies inside the magazine. Reload adds {1, 5} to it, which sends the far hand to {10, 12}, close
// to the magazine's lower end.
const Vec2 kMagSlot{9, 7};

// Limb shapes start at their joint and run along +y, so d.thigh and d.shin stretch the drawing
// together with the skeleton. The toe points to +x, the way the figure faces.
void AddLeg(Figure& f, const HumanoidDef& d, const std::string& side, bool far, bool upgraded) {
    Color trouser = far ? Far(kTrouser) : kTrouser;
    Color boot = far ? Far(kBoot) : kBoot;
    Part thigh{side + "_upper", Path().AddTaper({0, 0}, {0, d.thigh}, 6.5f, 5.5f), Cloth(trouser),
               far ? 2 : 4};
    f.AddPart(thigh);
    Path shin;
    shin.AddTaper({0, 0}, {0, d.shin - 2}, 5.5f, 5.0f);
    Part lower{side + "_lower", shin, Cloth(trouser), far ? 2 : 4};
    f.AddPart(lower);
    Path b;
    // The boot starts at shin - 5 and overlaps the trouser end at shin - 2, which leaves no gap
    // whatever the shin length. The sole is at shin + ankle, the distance Stand relies on.
    b.AddRoundPolygon({{-5.5f, d.shin - 5}, {4.5f, d.shin - 5}, {11, d.shin + 0.5f},
                       {11, d.shin + d.ankle}, {-5.5f, d.shin + d.ankle}},
                      2.5f);
    f.AddPart({side + "_lower", b, {boot, boot.Darker(0.3f), 3.0f, 2.5f, 1.2f, 0.3f}, far ? 2 : 4});
    if (upgraded) {
        Path pad;
        // Spans y -3 to 6 around the knee, which is y 0 of the lower leg, so the joint stays
        // covered when it bends.
        pad.AddRoundRect(-5, -3, 11.5f, 9, 3.5f);
        Color plate = far ? Far(kPlate) : kPlate;
        f.AddPart({side + "_lower", pad, {plate, plate.Darker(0.3f), 2.5f, 2.5f, 1.2f, 0.45f},
                   far ? 2 : 4, "", [](Ink& ink, const Affine& m) {
                       // Details in a paint callback are written in joint coordinates and mapped
                       // through m, so they follow the limb as it is posed.
                       ink.Line({m.Apply({-4, 4}), m.Apply({5.5f, 4})}, 1.6f, kBrass);
                   }});
    }
}

// The arm takes three layers so that it can wrap around the rifle on layer 11: the far sleeve goes
// to 0 and 1, behind the body, while its hand goes to 12, over the fore-end.
void AddArm(Figure& f, const HumanoidDef& d, const std::string& side, bool far, bool upgraded,
            int upperLayer, int lowerLayer, int handLayer) {
    Color sleeve = far ? Far(kOlive) : kOlive;
    f.AddPart({side + "_upper", Path().AddTaper({0, 0}, {0, d.upperArm}, 5.2f, 4.5f),
               Cloth(sleeve), upperLayer});
    if (upgraded && !far) {
        Path guard;
        guard.AddRoundPolygon({{-6.5f, -3}, {6.5f, -3}, {6, 7}, {-6, 7}}, 3.5f);
        f.AddPart({side + "_upper", guard, {kPlate, kPlate.Darker(0.28f), 3.0f, 3, 1.2f, 0.45f},
                   upperLayer,
                   "",
                   [](Ink& ink, const Affine& m) {
                       ink.Line({m.Apply({-5.5f, 5}), m.Apply({5.5f, 5})}, 2.0f, kBrass);
                   }});
    }
    f.AddPart({side + "_lower", Path().AddTaper({0, 0}, {0, d.foreArm - 2}, 4.5f, 4.0f),
               Cloth(sleeve), lowerLayer});
    Color skin = far ? Far(kSkin) : kSkin;
    // The hand is centred on the end of the forearm with radius 4.3, enough to overlap the sleeve,
    // which stops 2 units short.
    f.AddPart({side + "_lower", Path().AddCircle({0, d.foreArm}, 4.3f),
               {skin, skin.Darker(0.2f), 2.5f, 2, 0}, handLayer});
}

void AddTorso(Figure& f, bool upgraded) {
    Path pack;
    // Reaches back to x -18 while the torso stops at -11, so about 7 units of the pack show behind
    // him.
    pack.AddRoundRect(-18, -29, 10, 22, 4);
    f.AddPart({"torso", pack, Cloth(kPack, 3), 5});
    Path body;
    body.AddRoundPolygon({{-10, 3}, {9, 3}, {11.5f, -24}, {7, -31}, {-7, -31}, {-11, -23}}, 4.5f);
    // upgraded is captured by value because the callback stays with the figure and is used after
    // AddTorso has returned.
    f.AddPart({"torso", body, {kOlive, kOliveDark, 3.0f, 6, 0}, 6, "", [upgraded](Ink& ink, const Affine& m) {
                   // Belt and buckle; pocket flap.
                   Path belt;
                   belt.AddPolygon({m.Apply({-10.5f, -3}), m.Apply({9.6f, -3}), m.Apply({9.4f, 1.5f}),
                                    m.Apply({-10.3f, 1.5f})});
                   ink.Flat(belt, Color::Hex(0x4a3a26));
                   Path buckle;
                   buckle.AddPolygon({m.Apply({3, -3.5f}), m.Apply({8, -3.5f}), m.Apply({8, 2}),
                                      m.Apply({3, 2})});
                   ink.Flat(buckle, upgraded ? kBrass : Color::Hex(0xb09560));
                   // The flap at y -19 would be hidden by the chest plate, which spans y -30 to -4
                   // on layer 7, so just the basic look draws it.
                   if (!upgraded)
                       ink.Line({m.Apply({1, -19}), m.Apply({8, -19})}, 1.6f, kOliveDark);
               }});
    if (upgraded) {
        Path plate;
        // Ends at y -4, right above the belt that starts at -3, which keeps the belt and the brass
        // buckle in view.
        plate.AddRoundPolygon({{-8, -30}, {12.5f, -26}, {11, -4}, {-8, -4}}, 4);
        f.AddPart({"torso", plate, {kPlate, kPlate.Darker(0.3f), 3.0f, 4, 1.5f, 0.45f}, 7, "",
                   [](Ink& ink, const Affine& m) {
                       ink.Line({m.Apply({-5, -24}), m.Apply({10, -21})}, 2.2f, kBrass);
                       ink.Line({m.Apply({-4, -10}), m.Apply({9.5f, -10.5f})}, 2.2f, kBrass);
                       Path badge;
                       badge.AddStar(m.Apply({3, -16}), 3.6f, 1.6f, 5);
                       ink.Flat(badge, kBrass);
                   }});
    }
}

void AddHead(Figure& f, bool upgraded) {
    Path head;
    head.AddCircle({2, -12}, 11.5f);
    head.AddEllipse({12.5f, -10}, 3, 3.2f);  // nose
    f.AddPart({"head", head, {kSkin, kSkin.Darker(0.2f), 3.0f, 4, 0}, 8, "",
               [upgraded](Ink& ink, const Affine& m) {
                   Path eye;
                   eye.AddEllipse(m.Apply({7.5f, -13}), 1.6f, 2.2f);
                   ink.Flat(eye, kOutline);
                   ink.Line({m.Apply({5, -17.5f}), m.Apply({10, -17})}, 1.8f, kOutline);
                   ink.Line({m.Apply({7, -5}), m.Apply({11, -5.5f})}, 1.5f, kOutline, 0.8f);
                   Path ear;
                   ear.AddEllipse(m.Apply({-2, -11}), 2.8f, 3.4f);
                   // Stroke first, fill second: the fill covers the inner half of the stroke and
                   // leaves an outline around the ear.
                   ink.Flat(Stroke(ear, 1.6f), kOutline);
                   ink.Flat(ear, kSkin.Darker(0.12f));
                   // Chin strap. Its upper end at y -14 is tucked under the helmet, whose rim lies
                   // at -11.5 on layer 9.
                   if (upgraded) ink.Line({m.Apply({-4, -14}), m.Apply({-1, -2}), m.Apply({6, 0})}, 1.6f,
                                          Color::Hex(0x3b2f22));
               }});
    if (upgraded) {
        Path helmet;
        helmet.MoveTo({-12, -12});
        helmet.CubicTo({-12, -30}, {15, -32}, {16, -13});
        // The rim steps out past the dome, to x 18 in front and -13.5 behind, and runs level
        // between the two.
        helmet.LineTo({18, -11.5f});
        helmet.LineTo({-13.5f, -11.5f});
        helmet.Close();
        f.AddPart({"head", helmet, {kHelmet, kHelmet.Darker(0.3f), 3.0f, 5, 2.0f, 0.4f}, 9, "",
                   [](Ink& ink, const Affine& m) {
                       ink.Line({m.Apply({-12, -14}), m.Apply({16.5f, -14})}, 2.6f, kBrass);
                   }});
    } else {
        Path cap;
        cap.AddRoundPolygon({{-10.5f, -14}, {-9, -23}, {2, -26.5f}, {11, -22}, {12.5f, -16}}, 4);
        Path brim;
        // Starts at x 6, well inside the cap, so no gap opens between them, and sticks out to 19
        // over the nose.
        brim.AddRoundPolygon({{6, -17.5f}, {19, -16}, {18.5f, -13.5f}, {6, -14.5f}}, 1.5f);
        f.AddPart({"head", cap, {kOlive, kOliveDark, 3.0f, 3.5f, 1.5f, 0.3f}, 9});
        f.AddPart({"head", brim, {kOliveDark, kOliveDark.Darker(0.2f), 2.5f, 0, 0}, 9});
    }
}

void AddRifle(Figure& f, bool upgraded) {
    Path stock;
    stock.AddRoundPolygon({{-17, -1.5f}, {-3, -3.5f}, {-3, 3}, {-16, 6.5f}}, 2);
    f.AddPart({"prop", stock, {kWoodStock, kWoodStock.Darker(0.3f), 2.8f, 2.5f, 0}, 11});
    Path mag;
    mag.AddRoundPolygon({{6.5f, 2}, {12, 2}, {13.5f, 12}, {8, 13}}, 1.5f);
    // The tag ties this part to poses that carry "mag". Stand adds it; a pose built without Stand
    // has to add it too, as Dead does.
    f.AddPart({"prop", mag, {kGunMetal, kGunMetal.Darker(0.3f), 2.5f, 2, 0}, 11, "mag"});
    Path body;
    body.AddRoundRect(-4, -4, 25, 8, 2.5f);
    // The barrel runs from x 20, one unit inside the receiver, to 38. Soldier::Muzzle returns x
    // 38, so a new barrel length has to be entered there as well.
    body.AddRect(20, -2.2f, 18, 3.6f);
    body.AddRect(31, -5, 2.5f, 3.5f);  // front sight
    f.AddPart({"prop", body, {kGunMetal, kGunMetal.Darker(0.35f), 2.8f, 2, 1.0f, 0.35f}, 11, "",
               [upgraded](Ink& ink, const Affine& m) {
                   if (upgraded) {
                       std::vector<Vec2> pts{m.Apply({2, -6}), m.Apply({15, -6}), m.Apply({15, -9.5f}),
                                             m.Apply({2, -9.5f})};
                       Path s;
                       s.AddPolygon(pts);
                       ink.Shape(s, {kSteelDark, kSteelDark.Darker(0.3f), 2.2f, 1.5f, 0});
                       // y -0.4 is the middle of the barrel, which spans -2.2 to 1.4.
                       ink.Line({m.Apply({21, -0.4f}), m.Apply({37, -0.4f})}, 1.2f, kBrass);
                   }
               }});
    Path fore;
    fore.AddRoundRect(12, 1.5f, 11, 4.5f, 2);
    f.AddPart({"prop", fore, {kWoodStock, kWoodStock.Darker(0.3f), 2.5f, 1.5f, 0}, 11});
    // Magazine held in the far hand while reloading.
    Path held;
    // Belongs to the far forearm and not to the prop, so it travels with the hand once it is off
    // the rifle. It shares layer 12 with that hand.
    held.AddRoundPolygon({{-3, 10}, {3, 10}, {4.5f, 20}, {-1, 21}}, 1.5f);
    f.AddPart({"armB_lower", held, {kGunMetal, kGunMetal.Darker(0.3f), 2.5f, 2, 0}, 12, "handMag"});
}

// Foot targets are ankle positions: the sole lies d.ankle lower, so -d.ankle puts it on the ground
// at y 0. A positive bob lowers the pelvis while the feet stay planted, and the knees take up the
// difference.
Pose Stand(float bob = 0.0f) {
    HumanoidDef d = Soldier::Proportions();
    Pose p;
    p.shifts["pelvis"] = {0, bob};
    Humanoid::PlantFeet(p, d, {-7, -d.ankle}, {8, -d.ankle});
    p.tags = {"mag"};
    return p;
}

// Both hands are given as points in the prop frame, which ties the grips to the rifle and not to
// fixed arm angles.
Pose Aim(float bob = 0.0f) {
    HumanoidDef d = Soldier::Proportions();
    Pose p = Stand(bob);
    Humanoid::Reach(p, d, false, "prop", kForeGrip, true);
    Humanoid::Reach(p, d, true, "prop", kTriggerGrip, true);
    p.Angle("torso", 3).Angle("head", 6);
    return p;
}

}  // namespace

// Sets just the prop joint and leaves the other lengths at the HumanoidDef defaults. The rifle
// coordinates and grip points above are measured from that joint.
HumanoidDef Soldier::Proportions() {
    HumanoidDef d;
    d.prop = {3, -20};
    return d;
}

Figure Soldier::Build(bool upgraded) {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    // Layers: far arm 0-1, legs 2-4, pack 5, torso 6-7, head 8-9, near upper arm 10, rifle 11,
    // far hand and near forearm 12-13.
    AddArm(f, d, "armB", true, upgraded, 0, 1, 12);
    AddLeg(f, d, "legB", true, upgraded);
    AddLeg(f, d, "legF", false, upgraded);
    AddTorso(f, upgraded);
    AddHead(f, upgraded);
    AddArm(f, d, "armF", false, upgraded, 10, 13, 13);
    AddRifle(f, upgraded);
    return f;
}

std::vector<Pose> Soldier::Idle() {
    std::vector<Pose> out;
    // One slow breath: the 0.8 of frame 1 returns in frame 3, so the loop closes on frame 0
    // without a jump.
    const float bob[4] = {0, 0.8f, 1.5f, 0.8f};
    for (int i = 0; i < 4; ++i) {
        Pose p = Aim(bob[i]);
        // The muzzle rises slightly as the body sinks. At bob 1.5 the rifle gets -0.9 and the head
        // 7.5, which already includes the base of 6 from Aim.
        p.Angle("prop", -0.6f * bob[i]);
        p.Angle("head", 6 + bob[i]);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Soldier::Shoot() {
    std::vector<Pose> out;
    // One factor per frame drives the whole recoil. Frame 0 is the plain aim. Frame 1 is the peak:
    // rifle back 3.5 and up 1, muzzle raised by 7, torso 3 - 4 = -1, head 0. FlashSize has its
    // largest entry at the same index, so change the two together.
    const float kick[4] = {0, 1.0f, 0.55f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        Pose p = Aim();
        p.shifts["prop"] = {-3.5f * kick[i], -1.0f * kick[i]};
        p.Angle("prop", -7 * kick[i]).Angle("torso", 3 - 4 * kick[i]).Angle("head", 6 - 6 * kick[i]);
        // Overwrites the pelvis shift set by Stand, which loses nothing here because Aim is called
        // without a bob.
        p.shifts["pelvis"] = {-1.0f * kick[i], 0};
        out.push_back(p);
    }
    return out;
}

float Soldier::FlashSize(int shootFrame) {
    // Indexed like kick in Shoot, so the flash shows in frames 1 and 2. A frame outside 0 to 3
    // yields 0 and does not index the array.
    const float size[4] = {0, 24, 14, 0};
    return shootFrame >= 0 && shootFrame < 4 ? size[shootFrame] : 0;
}

std::vector<Pose> Soldier::Reload() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    struct Key {
        float rifle;     // muzzle-down tilt
        Vec2 hand;       // far hand target, "torso" frame when off the rifle
        bool onRifle;
        bool mag, handMag;
    };
    // Exactly one of mag and handMag is true in each key, so a single magazine is seen per frame.
    // hand is read only when onRifle is false; the other keys leave it empty.
    const Key keys[5] = {
        {22, {}, true, true, false},             // tilt the rifle, hand to the magazine
        {26, {6, -4}, false, false, true},       // pull the empty one out and down
        {26, {-4, 2}, false, false, true},       // fresh one from the belt pouch
        {24, {}, true, true, false},             // seat it
        {8, {}, true, true, false},              // back up to aim
    };
    for (const Key& k : keys) {
        // Starts from Stand and not Aim because the far hand gets its own target in each frame.
        Pose p = Stand(1.0f);
        p.Angle("prop", k.rifle).Angle("torso", 6).Angle("head", 18);
        p.shifts["prop"] = {0, 3};
        Humanoid::Reach(p, d, true, "prop", kTriggerGrip, true);
        if (k.onRifle)
            Humanoid::Reach(p, d, false, "prop", kMagSlot + Vec2{1, 5}, true);
        else
            Humanoid::Reach(p, d, false, "torso", k.hand, true);
        // Stand has already put in "mag". Without the clear, the frames with a magazine in the
        // hand would also show one in the rifle.
        p.tags.clear();
        if (k.mag) p.tags.insert("mag");
        if (k.handMag) p.tags.insert("handMag");
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Soldier::Dead() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    struct Key {
        float tilt, drop, torso, head, rifle, knee, opacity;
    };
    // Hit, stagger back, fall onto the back, lie still and fade.
    const Key keys[7] = {
        {-6, 0, -12, -18, -25, 4, 1.0f},   {-24, 2, -14, -20, -50, 18, 1.0f},
        {-52, 6, -10, -12, -80, 24, 1.0f}, {-80, 10, -4, -6, -100, 16, 1.0f},
        {-90, 11, 0, -4, -110, 10, 1.0f},  {-90, 11, 0, -4, -110, 10, 0.6f},
        {-90, 11, 0, -4, -110, 10, 0.25f},
    };
    for (const Key& k : keys) {
        // Starts from an empty pose with no planted feet, so the leg angles below shape the legs
        // and the whole body is free to tip over.
        Pose p;
        p.tilt = k.tilt;
        // x -7 is where Stand plants the rear foot. The negative tilt turns him backwards about
        // that point, and drop lowers him as he goes down.
        p.pivot = {-7, 0};
        p.offset = {0, k.drop};
        p.tags = {"mag"};
        p.Angle("torso", k.torso).Angle("head", k.head).Angle("prop", k.rifle);
        // The two angles add up to 6 whatever the knee value: knee 24 gives -18 and 24.
        p.Angle("legB_upper", 6 - k.knee).Angle("legB_lower", k.knee);
        p.Angle("legF_upper", -10 - k.knee * 0.5f).Angle("legF_lower", k.knee * 0.8f);
        // The arms swing further as the body tips: at tilt -90 armB_upper gets -60 - 27 = -87 and
        // armF_upper -40 - 45 = -85.
        p.Angle("armB_upper", -60 + k.tilt * 0.3f).Angle("armB_lower", -30);
        p.Angle("armF_upper", -40 + k.tilt * 0.5f).Angle("armF_lower", -20);
        p.shifts["prop"] = {-2, 6};
        // The last three keys hold the same pose, so they differ in opacity alone: 1, 0.6, 0.25.
        p.opacity = k.opacity;
        (void)d;
        out.push_back(p);
    }
    return out;
}

}  // namespace vex::art
