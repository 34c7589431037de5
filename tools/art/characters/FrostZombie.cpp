/*
 * Dresses the shared ghoul body in ice and supplies its pose lists and a moving glint. Build takes
 * bones from Humanoid and flesh from Ghoul::AddBody, then hangs shard parts on the head, torso and
 * forearm bones. The pose methods hand the same Proportions to the Ghoul helpers, because the foot
 * targets recorded there only fit a skeleton built with those lengths.
 */
#include "FrostZombie.h"

#include "Ghoul.h"
#include "Rng.h"

namespace vex::art {
namespace {

using namespace palette;

const Color kIce = Color::Hex(0xd8f6ff);
const Color kIceShade = Color::Hex(0x7cc9e8);

InkStyle IceStyle() {
    return {kIce, kIceShade, 2.5f, 2.5f, 1.2f, 0.7f};
}

// A cluster of ice shards standing on a line, pointing along `up`.
Path Shards(Vec2 from, Vec2 to, Vec2 up, int count, float height, unsigned seed) {
    Rng rng(seed);
    Path p;
    for (int i = 0; i < count; ++i) {
        // Each shard owns an equal slice of the line and stands at its middle. With count 5, t
        // runs 0.1, 0.3, 0.5, 0.7, 0.9 and `side` is a tenth of the line, so neighbouring bases
        // meet without gaps.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Vec2 base = Lerp(from, to, t);
        Vec2 side = (to - from) * (0.5f / static_cast<float>(count));
        float h = height * rng.Range(0.6f, 1.0f);
        Vec2 tilt{rng.Range(-0.3f, 0.3f) * h, 0};
        p.AddPolygon({base - side, base + up * h + tilt, base + side});
    }
    return p;
}

}  // namespace

HumanoidDef FrostZombie::Proportions() {
    HumanoidDef d;
    d.thigh = 20;
    d.shin = 20;
    d.upperArm = 15;
    d.foreArm = 13;
    d.neck = {4, -30};
    return d;
}

Figure FrostZombie::Build() {
    HumanoidDef d = Proportions();
    Figure f = Humanoid::Skeleton(d);
    GhoulLook look;
    look.skin = Color::Hex(0x9fd2e4);
    look.shirt = Color::Hex(0x55688a);
    look.pants = Color::Hex(0x6a7688);
    look.eye = Color::Hex(0x8ff5ff);
    look.bulk = 1.0f;
    Ghoul::AddBody(f, d, look);
    // Crown of icicles, shoulder shards, frost on the forearms.
    f.AddPart({"head", Shards({-9, -22}, {10, -24}, {0, -1}, 5, 11, 3), IceStyle(), 9});
    f.AddPart({"torso", Shards({-12, -25}, {-2, -31}, {-0.4f, -1}, 3, 10, 4), IceStyle(), 7});
    f.AddPart({"torso", Shards({3, -31}, {11, -26}, {0.3f, -1}, 2, 8, 5), IceStyle(), 7});
    for (const char* side : {"armB_lower", "armF_lower"}) {
        Path icicles = Shards({-4, 2}, {4, 2}, {0, 1}, 3, 7, 6);
        // Wrapped in std::string because comparing two char pointers would test addresses, not
        // text. Layers 0 and 10 are those AddBody gives the far and near arm.
        f.AddPart({side, icicles, IceStyle(), std::string(side) == "armB_lower" ? 0 : 10});
    }
    f.AddPart({"torso", Path(), {}, 7, "", [](Ink& ink, const Affine& m) {
                   // Frost patches on the shirt.
                   for (Vec2 c : {Vec2{4, -8}, Vec2{-7, -18}}) {
                       Path patch;
                       patch.AddStar(m.Apply(c), 4.5f * m.Scale(), 1.8f * m.Scale(), 6);
                       ink.Flat(patch, kIce, 0.85f);
                   }
               }});
    return f;
}

std::vector<Pose> FrostZombie::Idle() {
    HumanoidDef d = Proportions();
    std::vector<Pose> out;
    // The bob is 0.6 of the sway, so the widest sway of 1.5 also sinks the body by 0.9.
    for (float s : {0.0f, 1.5f, 0.6f}) out.push_back(Ghoul::Hunch(d, s * 0.6f, s, 14));
    return out;
}

std::vector<Pose> FrostZombie::Walk() {
    return Ghoul::Walk(Proportions(), 9, 4, 7, 14, 1.2f);
}

std::vector<Pose> FrostZombie::Attack() {
    return Ghoul::Club(Proportions(), 14);
}

std::vector<Pose> FrostZombie::Dead() {
    return Ghoul::Topple(Proportions(), 14);
}

void FrostZombie::Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                          int frame, const Affine& place) {
    if (action == "Dead") return;
    Ink ink(c);
    // Glints that wander over the ice from frame to frame.
    const Vec2 spots[3] = {{-2, -30}, {-8, -28}, {6, -26}};
    // Read in parallel with `spots`: each point is in the frame of the bone at the same index.
    const char* bones[3] = {"head", "torso", "torso"};
    int i = frame % 3;
    Vec2 at = f.Socket(p, place, bones[i], spots[i]);
    Path glint;
    glint.AddStar(at, 5.5f, 1.2f, 4);
    ink.Flat(glint, kWhite, 0.95f);
}

}  // namespace vex::art
