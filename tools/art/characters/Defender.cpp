/*
 * Builds the common defender body from limb lengths and a set of colours, and supplies the
 * stances, the death fall and the muzzle flash that the kinds build on. AddBody attaches each part
 * to a named bone on a fixed layer, leaving layers between for gear and weapons. The pose
 * functions address the same bone names, so a renamed bone must change in both places. Nothing is
 * kept between calls: results go into the Figure passed in or come back as poses.
 */
#include "Defender.h"

#include <algorithm>

#include "Effects.h"

namespace vex::art {
namespace {

using namespace palette;

// Limb parts are drawn in their bone's own frame, with the joint at the origin and +y running down
// the limb. The far leg is darkened and sits on layer 2, behind the near leg on 4.
void AddLeg(Figure& f, const HumanoidDef& d, const DefenderLook& look, const std::string& side,
            bool far) {
    Color trouser = far ? Defender::Far(look.trouser) : look.trouser;
    Color boot = far ? Defender::Far(look.boot) : look.boot;
    int layer = far ? 2 : 4;
    f.AddPart({side + "_upper", Path().AddTaper({0, 0}, {0, d.thigh}, 6.5f, 5.5f),
               Defender::Cloth(trouser), layer});
    f.AddPart({side + "_lower", Path().AddTaper({0, 0}, {0, d.shin - 2}, 5.5f, 5.0f),
               Defender::Cloth(trouser), layer});
    Path b;
    // The boot starts 5 above the ankle and so covers the trouser end, which stops 2 above it. The
    // sole is d.ankle below the ankle, which is why foot targets use -d.ankle: the sole then rests
    // at ground height 0.
    b.AddRoundPolygon({{-5.5f, d.shin - 5},
                       {4.5f, d.shin - 5},
                       {11, d.shin + 0.5f},
                       {11, d.shin + d.ankle},
                       {-5.5f, d.shin + d.ankle}},
                      2.5f);
    f.AddPart({side + "_lower", b, {boot, boot.Darker(0.3f), 3.0f, 2.5f, 1.2f, 0.3f}, layer});
    if (look.upgraded) {
        Path pad;
        // The pad spans the knee joint, from -3 to 6, but belongs to the lower leg and turns with
        // the shin.
        pad.AddRoundRect(-5, -3, 11.5f, 9, 3.5f);
        Color plate = far ? Defender::Far(look.plate) : look.plate;
        Color trim = look.trim;
        f.AddPart({side + "_lower", pad, Defender::Metal(plate), layer, "",
                   [trim](Ink& ink, const Affine& m) {
                       Defender::TrimLine(ink, m, {-4, 4}, {5.5f, 4}, trim, 1.6f);
                   }});
    }
}

void AddArm(Figure& f, const HumanoidDef& d, const DefenderLook& look, bool far) {
    std::string side = far ? "armB" : "armF";
    // The far hand is on 12 while its sleeve is on 0 and 1, so the arm passes behind the body yet
    // the hand closes over a weapon on 11. For the same reason the near forearm on 13 is over the
    // weapon and the near upper arm on 10 is under it.
    int upperLayer = far ? 0 : 10, lowerLayer = far ? 1 : 13, handLayer = far ? 12 : 13;
    Color sleeve = far ? Defender::Far(look.shirt) : look.shirt;
    f.AddPart({side + "_upper", Path().AddTaper({0, 0}, {0, d.upperArm}, 5.2f, 4.5f),
               Defender::Cloth(sleeve), upperLayer});
    // Only the near shoulder gets a guard; the far upper arm lies behind the torso.
    if (look.upgraded && !far) {
        Path guard;
        guard.AddRoundPolygon({{-6.5f, -3}, {6.5f, -3}, {6, 7}, {-6, 7}}, 3.5f);
        Color trim = look.trim;
        f.AddPart({side + "_upper", guard, Defender::Metal(look.plate, 3), upperLayer, "",
                   [trim](Ink& ink, const Affine& m) {
                       Defender::TrimLine(ink, m, {-5.5f, 5}, {5.5f, 5}, trim);
                   }});
    }
    f.AddPart({side + "_lower", Path().AddTaper({0, 0}, {0, d.foreArm - 2}, 4.5f, 4.0f),
               Defender::Cloth(sleeve), lowerLayer});
    Color skin = far ? Defender::Far(look.skin) : look.skin;
    f.AddPart({side + "_lower",
               Path().AddCircle({0, d.foreArm}, 4.3f),
               {skin, skin.Darker(0.2f), 2.5f, 2, 0},
               handLayer});
}

void AddTorso(Figure& f, const DefenderLook& look) {
    // Bulk widens the waist in full but the top by 0.6 of it. With 2.5 the waist runs from -12.5
    // to 11.5 and the top from -8.5 to 8.5.
    float w = look.bulk;
    Path body;
    body.AddRoundPolygon({{-10 - w, 3},
                          {9 + w, 3},
                          {11.5f + w, -24},
                          {7 + w * 0.6f, -31},
                          {-7 - w * 0.6f, -31},
                          {-11 - w, -23}},
                         4.5f);
    // The values are copied into locals because the paint callbacks stay in the figure after this
    // call, when the look reference may be gone.
    Color shirt = look.shirt;
    bool belt = look.belt, upgraded = look.upgraded;
    Color trim = look.trim;
    f.AddPart({"torso",
               body,
               {shirt, shirt.Darker(0.26f), 3.0f, 6, 0},
               6,
               "",
               [w, belt, upgraded, trim](Ink& ink, const Affine& m) {
                   if (!belt) return;
                   Path band;
                   band.AddPolygon({m.Apply({-10.5f - w, -3}), m.Apply({9.6f + w, -3}),
                                    m.Apply({9.4f + w, 1.5f}), m.Apply({-10.3f - w, 1.5f})});
                   ink.Flat(band, Color::Hex(0x4a3a26));
                   Path buckle;
                   // The buckle reaches 0.5 beyond the band above and below. It keeps its place
                   // whatever the bulk.
                   buckle.AddPolygon({m.Apply({3, -3.5f}), m.Apply({8, -3.5f}), m.Apply({8, 2}),
                                      m.Apply({3, 2})});
                   ink.Flat(buckle, upgraded ? trim : Color::Hex(0xb09560));
               }});
    if (look.upgraded) {
        Path plate;
        // The plate ends at -5, above the belt that starts at -3, so the belt still shows. Layer 7
        // puts it over the shirt and under the head.
        plate.AddRoundPolygon(
            {{-8 - w * 0.5f, -30}, {12.5f + w, -26}, {11 + w, -5}, {-8 - w * 0.5f, -5}}, 4);
        f.AddPart(
            {"torso",
             plate,
             {look.plate, look.plate.Darker(0.3f), 3.0f, 4, 1.5f, 0.45f},
             7,
             "",
             [trim, w](Ink& ink, const Affine& m) {
                 Defender::TrimLine(ink, m, {-5, -24}, {10 + w, -21}, trim, 2.2f);
                 Defender::TrimLine(ink, m, {-4, -10}, {9.5f + w, -10.5f}, trim, 2.2f);
                 Path badge;
                 badge.AddStar(m.Apply({3 + w * 0.5f, -16}), 3.6f * m.Scale(), 1.6f * m.Scale(), 5);
                 ink.Flat(badge, trim);
             }});
    }
}

void AddFace(Figure& f, const DefenderLook& look) {
    Path head;
    // Skull and nose form one path, so a single outline runs round both. The face looks towards
    // +x.
    head.AddCircle({2, -12}, 11.5f);
    head.AddEllipse({12.5f, -10}, 3, 3.2f);  // nose
    Color skin = look.skin;
    f.AddPart({"head",
               head,
               {skin, skin.Darker(0.2f), 3.0f, 4, 0},
               8,
               "",
               [skin](Ink& ink, const Affine& m) {
                   Path eye;
                   eye.AddEllipse(m.Apply({7.5f, -13}), 1.6f * m.Scale(), 2.2f * m.Scale());
                   ink.Flat(eye, kOutline);
                   ink.Line({m.Apply({5, -17.5f}), m.Apply({10, -17})}, 1.8f, kOutline);
                   ink.Line({m.Apply({7, -5}), m.Apply({11, -5.5f})}, 1.5f, kOutline, 0.8f);
                   Path ear;
                   ear.AddEllipse(m.Apply({-2, -11}), 2.8f * m.Scale(), 3.4f * m.Scale());
                   // The outline is stroked first and the fill then covers its inner half, leaving
                   // a thin rim.
                   ink.Flat(Stroke(ear, 1.6f * m.Scale()), kOutline);
                   ink.Flat(ear, skin.Darker(0.12f));
               }});
}

}  // namespace

void Defender::AddBody(Figure& f, const HumanoidDef& d, const DefenderLook& look) {
    AddArm(f, d, look, true);
    AddLeg(f, d, look, "legB", true);
    AddLeg(f, d, look, "legF", false);
    AddTorso(f, look);
    AddFace(f, look);
    AddArm(f, d, look, false);
}

void Defender::TrimLine(Ink& ink, const Affine& m, Vec2 a, Vec2 b, Color trim, float width) {
    // The ends are in the bone frame, and the width is handed on as given, unlike the radii and
    // strokes elsewhere that are multiplied by m.Scale().
    ink.Line({m.Apply(a), m.Apply(b)}, width, trim);
}

float Defender::Heading(const Figure& f, const Pose& p, const Affine& place,
                        const std::string& bone, Vec2 local) {
    // Placing two points one unit apart along the bone's x axis and measuring between them takes
    // in the whole pose and the placement. A step of (0, -1) on the canvas gives -90, straight up.
    Vec2 a = f.Socket(p, place, bone, local);
    Vec2 b = f.Socket(p, place, bone, local + Vec2{1, 0});
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
}

void Defender::Flash(Canvas& c, const Figure& f, const Pose& p, const Affine& place,
                     const std::string& bone, Vec2 muzzle, float size, unsigned seed) {
    // Zero means no flash, so callers can keep a size for each frame and mark quiet frames with 0.
    if (size <= 0) return;
    Ink ink(c);
    effects::MuzzleFlash(ink, f.Socket(p, place, bone, muzzle), Heading(f, p, place, bone, muzzle),
                         size, seed);
}

Pose Defender::Stand(const HumanoidDef& d, float bob, float backX, float frontX) {
    Pose p;
    p.shifts["pelvis"] = {0, bob};
    Humanoid::PlantFeet(p, d, {backX, -d.ankle}, {frontX, -d.ankle});
    return p;
}

Pose Defender::Kneel(const HumanoidDef& d, float bob) {
    Pose p;
    // Fall repeats this 0.8 of the shin for its kneeling start. The two must match or the hips
    // jump as the clip begins.
    float drop = d.shin * 0.8f;
    p.shifts["pelvis"] = {-2, drop + bob};
    // Far knee on the ground, its shin lying back; near foot planted ahead.
    p.ik.push_back(
        {"legB_upper", "legB_lower", {0, d.shin}, "ground", {-d.shin - 4, -d.ankle}, true});
    // The legs take opposite values for the last flag, which sets which way the knee bends. The
    // tip {0, d.shin} is the ankle in the lower leg's frame.
    p.ik.push_back({"legF_upper", "legF_lower", {0, d.shin}, "ground", {12, -d.ankle}, false});
    return p;
}

std::vector<Pose> Defender::Fall(const HumanoidDef& d, const std::set<std::string>& tags,
                                 float propSpin, bool kneeling) {
    std::vector<Pose> out;
    struct Key {
        float tilt, drop, torso, head, prop, knee, opacity;
    };
    // Hit, stagger back, fall onto the back, lie still and fade.
    const Key keys[7] = {
        {-6, 0, -12, -18, -0.25f, 4, 1.0f},  {-24, 2, -14, -20, -0.5f, 18, 1.0f},
        {-52, 6, -10, -12, -0.8f, 24, 1.0f}, {-80, 10, -4, -6, -1.0f, 16, 1.0f},
        {-90, 11, 0, -4, -1.1f, 10, 1.0f},   {-90, 11, 0, -4, -1.1f, 10, 0.6f},
        {-90, 11, 0, -4, -1.1f, 10, 0.25f},
    };
    float kneelDrop = kneeling ? d.shin * 0.8f : 0.0f;
    for (size_t i = 0; i < 7; ++i) {
        const Key& k = keys[i];
        Pose p;
        p.tilt = k.tilt;
        // The body tips about a point at ground height under the back foot's default position in
        // Stand, so it turns over its heel.
        p.pivot = {-7, 0};
        // A kneeling figure is already low: it sinks less and lands at the same place.
        float t = static_cast<float>(i) / 4.0f;
        p.offset = {0, k.drop * (kneeling ? 0.4f : 1.0f)};
        // The kneeling drop fades over frames 0 to 4 as 1, 0.75, 0.5, 0.25 and 0. In frames 5 and
        // 6 t exceeds 1, and the clamp stops the hips from rising again.
        p.shifts["pelvis"] = {0, kneelDrop * std::max(0.0f, 1.0f - t)};
        p.tags = tags;
        // A propSpin of -60 turns the prop by 15 in the first frame and 66 at the end.
        p.Angle("torso", k.torso).Angle("head", k.head).Angle("prop", k.prop * propSpin);
        // Legs are set by angle with no ground targets, so the feet can lift as the body goes
        // over.
        p.Angle("legB_upper", 6 - k.knee).Angle("legB_lower", k.knee);
        p.Angle("legF_upper", -10 - k.knee * 0.5f).Angle("legF_lower", k.knee * 0.8f);
        // The arms trail the tilt: once the body lies at -90 they reach -87 and -85.
        p.Angle("armB_upper", -60 + k.tilt * 0.3f).Angle("armB_lower", -30);
        p.Angle("armF_upper", -40 + k.tilt * 0.5f).Angle("armF_lower", -20);
        p.shifts["prop"] = {-2, 6};
        p.opacity = k.opacity;
        out.push_back(p);
    }
    return out;
}

}  // namespace vex::art
