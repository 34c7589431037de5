/*
 * Builds the bloater's figure and its pose lists on top of the shared ghoul body. Build adds three
 * belly parts of growing size, told apart by tag, and the pose functions insert the matching tag
 * in each pose. Build and the poses both start from Proportions, so the skeleton and the angles
 * refer to the same joints. Belly is used for the part's outline and again to clip the shirt hem,
 * which keeps the two in step.
 */
#include "Bloater.h"

#include "Ghoul.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kBloatSkin = Color::Hex(0xa3b86a);
const Color kBellySwollen = Color::Hex(0xc9a06a);
const Color kPustule = Color::Hex(0xd6f55a);

Path Belly(float grow) {
    Path b;
    // The centre shifts as the radii grow, so the swelling goes mostly towards +x, the front. From
    // grow 0 to 12 the right edge moves from 38 to 54.8, but the left only from -16 to -23.2.
    b.AddEllipse({11 + grow * 0.4f, -14}, 27 + grow, 22 + grow);
    return b;
}

void Pustules(Ink& ink, const Affine& m, float grow) {
    const Vec2 spots[5] = {{12, -24}, {18, -12}, {6, -6}, {-4, -22}, {14, -2}};
    const float size[5] = {3.4f, 2.6f, 3.0f, 2.2f, 2.0f};
    for (int i = 0; i < 5; ++i) {
        // Spots spread out from the torso origin as the belly grows: at grow 12 the factor is 1.6,
        // so {12, -24} moves to {19.2, -38.4}.
        Vec2 at = spots[i] * (1.0f + grow * 0.05f);
        Path p;
        // The centre is already mapped by m, so the radius has to be scaled separately.
        p.AddCircle(m.Apply(at), (size[i] + grow * 0.15f) * m.Scale());
        // The outline goes first; the fill then hides its inner half.
        ink.Flat(Stroke(p, 1.6f * m.Scale()), kOutline, 0.8f);
        ink.Flat(p, kPustule);
        Path shine;
        shine.AddCircle(m.Apply(at + Vec2{-0.8f, -0.8f}), size[i] * 0.35f * m.Scale());
        ink.Flat(shine, kWhite, 0.8f);
    }
}

}  // namespace

HumanoidDef Bloater::Proportions() {
    HumanoidDef d;
    d.thigh = 15;
    d.shin = 14;
    d.upperArm = 14;
    d.foreArm = 12;
    d.hipBack = {-5, 0};
    d.hipFront = {6, 0};
    d.neck = {3, -34};
    d.shoulderBack = {-5, -30};
    d.shoulderFront = {6, -29};
    return d;
}

Figure Bloater::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = kBloatSkin;
    // The hem over the belly repeats this colour below, so change both together.
    look.shirt = Color::Hex(0x7a5a8e);
    look.pants = Color::Hex(0x5b6470);
    look.bulk = 4.0f;
    look.torsoHeight = 34;
    look.limb = 1.3f;
    look.shirtTears = false;
    Ghoul::AddBody(f, d, look);
    // The belly bulges out under the shirt; it swells in the death frames.
    const float grow[3] = {0, 6, 12};
    const char* tags[3] = {"", "swell1", "swell2"};
    for (int i = 0; i < 3; ++i) {
        // Copied into the paint lambda, which needs an Ink and so can only run after this loop has
        // ended.
        float g = grow[i];
        // The skin moves 0, 40 and 80 percent of the way to the swollen colour.
        Color skin = kBloatSkin.Mix(kBellySwollen, static_cast<float>(i) * 0.4f);
        f.AddPart({"torso",
                   Belly(g),
                   {skin, skin.Darker(0.25f), 3.0f, 6, 2.0f, 0.35f},
                   7,
                   i == 0 ? "belly" : tags[i],
                   [g](Ink& ink, const Affine& m) {
                       // The shirt rides up over the top of the belly.
                       Path hem;
                       // The lower edge rises with the swelling: its middle point goes from -25 to
                       // -31 at grow 12, baring more skin.
                       hem.AddPolygon({m.Apply({-14 - g, -36}), m.Apply({20 + g, -36}),
                                       m.Apply({20 + g, -28 - g * 0.3f}),
                                       m.Apply({10, -25 - g * 0.5f}), m.Apply({-2, -27 - g * 0.4f}),
                                       m.Apply({-14 - g, -26})});
                       Path belly = Belly(g).Transformed(m);
                       Canvas& cv = ink.Target();
                       // The hem polygon is drawn loosely, so the intersection trims whatever
                       // spills past the belly's outline.
                       cv.Fill(Mask::Fill(hem, cv.Width(), cv.Height())
                                   .Intersect(Mask::Fill(belly, cv.Width(), cv.Height())),
                               Color::Hex(0x7a5a8e));
                       ink.Line({m.Apply({2, -14}), m.Apply({4, -11})}, 1.6f, kOutline, 0.8f);
                       // Comes last so that the pustules lie over the hem.
                       Pustules(ink, m, g);
                   }});
    }
    return f;
}

namespace {

// Works on a copy and returns it, so the caller must store the result.
Pose WithBelly(Pose p) {
    p.tags.insert("belly");
    return p;
}

}  // namespace

std::vector<Pose> Bloater::Idle() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    for (float s : {0.0f, 1.5f, 0.6f}) {
        Pose p = WithBelly(Ghoul::Hunch(d, s * 0.8f, s * 0.5f, 4));
        // Short arms rest on the sides of the belly.
        p.Angle("armB_upper", -28).Angle("armB_lower", -40);
        p.Angle("armF_upper", -18).Angle("armF_lower", -45);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Bloater::Walk() {
    // A waddle: short steps, the body rocking side to side.
    std::vector<Pose> out = Ghoul::Walk(Proportions(), 6, 4, 6, 4, 2.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        // Dividing by 8 assumes a cycle of eight frames; with another count the rocking would not
        // join up when the walk loops.
        float ph = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        out[i] = WithBelly(out[i]);
        // At i = 2 the torso angle is 9, and at i = 6 it is -1.
        out[i].Angle("torso", 4 + 5 * std::sin(ph));
        // The sine enters the two arms with opposite signs, so they swing against each other: at i
        // = 2 the upper arms are at -20 and -26.
        out[i]
            .Angle("armB_upper", -28 + 8 * std::sin(ph)).Angle("armB_lower", -40)
            .Angle("armF_upper", -18 - 8 * std::sin(ph)).Angle("armF_lower", -45);
    }
    return out;
}

std::vector<Pose> Bloater::Attack() {
    // Belly-slam: leans back, then throws its weight forward.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    const float lean[5] = {-6, -14, 14, 22, 8};
    for (float l : lean) {
        Pose p = WithBelly(Ghoul::Hunch(d, 0, 0, l));
        // The arms follow the lean at twice its rate: a lean of -14 puts them at -148 and -138,
        // and 22 brings them to -76 and -66.
        p.Angle("armB_upper", -120 + l * 2).Angle("armF_upper", -110 + l * 2);
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Bloater::Dead() {
    // It does not fall: it staggers, clutches its swelling belly and stays up to burst.
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // Two frames at normal size, two at the first swelling and three at the second. This table and
    // sway both need one entry per frame.
    const int stage[7] = {0, 0, 1, 1, 2, 2, 2};
    const float sway[7] = {-4, 6, -6, 5, -3, 2, 0};
    for (int i = 0; i < 7; ++i) {
        Pose p = Ghoul::Hunch(d, 1.0f, sway[i] * 0.3f, 2 + sway[i]);
        // WithBelly is not used here, because it would add the normal belly to the swollen one.
        p.tags.insert(stage[i] == 0 ? "belly" : stage[i] == 1 ? "swell1" : "swell2");
        p.Angle("armB_upper", -30).Angle("armB_lower", -60);
        p.Angle("armF_upper", -20).Angle("armF_lower", -70);
        // Sway is subtracted from the head angle while it is added to the body's lean, so the head
        // counters the stagger.
        p.Angle("head", 30 - sway[i]);
        out.push_back(p);
    }
    return out;
}

// Pustules and hem are painted by the belly parts in Build, so there is nothing left to add per
// frame.
void Bloater::Overlay(const std::string&, Canvas&, const Figure&, const Pose&, int, const Affine&) {
}

}  // namespace vex::art
