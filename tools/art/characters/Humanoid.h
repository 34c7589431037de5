#pragma once

#include "Figure.h"

namespace vex::art {

// Proportions of a two-legged figure in design pixels, figure space (feet on y = 0, facing +x).
struct HumanoidDef {
    float thigh = 20.0f;
    float shin = 19.0f;
    float ankle = 4.0f;  // ankle height above the ground (boot sole)
    float upperArm = 14.0f;
    float foreArm = 13.0f;
    Vec2 hipBack{-2, 0}, hipFront{3, 0};       // in the pelvis frame
    Vec2 neck{1, -31};                         // in the torso frame (torso grows up, -y)
    Vec2 shoulderBack{-1, -26}, shoulderFront{2, -25};
    Vec2 prop{4, -21};                         // held weapon's joint, torso frame

    float HipHeight() const { return thigh + shin + ankle; }
};

// The shared skeleton. Bones, parents first: ground (follows the pose's offset and tilt), pelvis,
// legB_upper, legB_lower, legF_upper, legF_lower, torso, head, prop, armB_upper, armB_lower,
// armF_upper, armF_lower. "B" is the far side (drawn behind), "F" the near side. Limbs hang along
// +y at angle 0; the torso and head grow upwards at angle 0; the prop points along +x.
class Humanoid {
public:
    static Figure Skeleton(const HumanoidDef& def);

    // Keeps both ankles on the given ground-frame points (knees bend forward).
    static void PlantFeet(Pose& pose, const HumanoidDef& def, Vec2 backAnkle, Vec2 frontAnkle);
    // Puts a hand on `point` in the frame of `bone` (e.g. a rifle grip on "prop").
    static void Reach(Pose& pose, const HumanoidDef& def, bool front, const std::string& bone,
                      Vec2 point, bool elbowDown = true);
};

}  // namespace vex::art
