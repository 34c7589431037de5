#pragma once

#include <set>
#include <string>
#include <vector>

#include "Humanoid.h"
#include "Palette.h"

namespace vex::art {

// Colours of one defender kind. The upgraded look adds `plate` armour (chest, shoulder, knees)
// edged with `trim`; each kind adds its own upgraded gear on top.
struct DefenderLook {
    Color shirt = palette::kOlive;
    Color trouser = Color::Hex(0x5f6b34);
    Color boot = palette::kBoot;
    Color skin = palette::kSkin;
    Color plate = Color::Hex(0x5b7c9c);
    Color trim = palette::kBrass;
    bool upgraded = false;
    float bulk = 0.0f;  // extra torso half-width, design px
    bool belt = true;
};

// The body shared by the defender kinds (units 02 to 08): legs, arms, torso and a bare head with
// a face, on the Humanoid skeleton, in the rifleman's layer order: far arm 0-1, legs 2-4, back
// gear 5, torso 6-7, head 8-9, near upper arm 10, weapon 11, far hand and near forearm 12-13.
// Head gear, back gear and weapons are the kinds' own.
class Defender {
public:
    static Color Far(Color c) { return c.Darker(0.14f); }
    static InkStyle Cloth(Color c, float depth = 4.0f) {
        return {c, c.Darker(0.24f), 3.0f, depth, 0};
    }
    static InkStyle Metal(Color c, float depth = 2.5f) {
        return {c, c.Darker(0.3f), 2.8f, depth, 1.2f, 0.4f};
    }

    static void AddBody(Figure& f, const HumanoidDef& d, const DefenderLook& look);
    // A trim band drawn across a part (upgraded gear).
    static void TrimLine(Ink& ink, const Affine& m, Vec2 a, Vec2 b, Color trim, float width = 2.0f);

    // Direction (degrees) of a bone's +x axis on the canvas, and a muzzle flash along it.
    static float Heading(const Figure& f, const Pose& p, const Affine& place,
                         const std::string& bone, Vec2 local);
    static void Flash(Canvas& c, const Figure& f, const Pose& p, const Affine& place,
                      const std::string& bone, Vec2 muzzle, float size, unsigned seed);

    // Standing on both feet; `bob` lowers the hips (breathing).
    static Pose Stand(const HumanoidDef& d, float bob, float backX = -7, float frontX = 8);
    // One knee on the ground, the other foot forward (the sniper's firing stance).
    static Pose Kneel(const HumanoidDef& d, float bob);
    // Struck, falls onto the back, lies still and fades: 7 frames. `kneeling` starts from Kneel.
    static std::vector<Pose> Fall(const HumanoidDef& d, const std::set<std::string>& tags,
                                  float propSpin, bool kneeling = false);
};

}  // namespace vex::art
