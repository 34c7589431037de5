#pragma once

#include <vector>

#include "Humanoid.h"
#include "Palette.h"

namespace vex::art {

// Colours and build of one zombie kind on the shared body.
struct GhoulLook {
    Color skin = palette::kZombieSkin;
    Color shirt = palette::kZombieShirt;
    Color pants = palette::kZombiePants;
    Color shoe = Color::Hex(0x3f3a3d);
    Color eye = palette::kZombieEye;
    float bulk = 0.0f;  // extra torso half-width, design px
    float torsoHeight = 31.0f;
    float limb = 1.0f;    // limb thickness factor
    bool sleeves = true;  // torn sleeves over the upper arms
    bool shoes = true;    // false: bare feet
    bool shirtTears = true;
};

// The body shared by the zombie kinds 02 to 09, on the Humanoid skeleton and in the walker's
// layer order: far arm 0, legs 2-4, back gear 5, torso 6-7, head 8-9, near arm 10, held things
// 11-12. Drawn facing +x; the sheets mirror it (zombies walk left). Kinds add their gear and may
// replace the head.
class Ghoul {
public:
    static Color Far(Color c) { return c.Darker(0.16f); }
    static InkStyle Flesh(Color c) { return {c, c.Darker(0.25f), 3.0f, 4, 0}; }

    // Arms, legs and torso; `head` adds the standard sunken-eyed head too.
    static void AddBody(Figure& f, const HumanoidDef& d, const GhoulLook& look, bool head = true);
    // Sunken glowing eye, brow, open jaw with teeth, stitches: drawn on a head shape's frame.
    static void Face(Ink& ink, const Affine& m, Color eye, Vec2 at = {7, -15});

    // Hunched stance, arms reaching forward.
    static Pose Hunch(const HumanoidDef& d, float bob, float sway, float lean = 16);
    // Eight walk frames: `stride` half-length of a step, `lift` foot lift, `swing` arm swing.
    static std::vector<Pose> Walk(const HumanoidDef& d, float stride, float lift, float swing,
                                  float lean = 16, float bounce = 1.5f);
    // Five attack frames: rears back with both arms high, clubs down and forward, recovers.
    static std::vector<Pose> Club(const HumanoidDef& d, float lean = 16);
    // Seven death frames: buckles at the knees, topples forward onto the face, fades.
    static std::vector<Pose> Topple(const HumanoidDef& d, float lean = 16);
};

}  // namespace vex::art
