/*
 * Creates the two-legged bone tree and records where feet and hands should go. PlantFeet and Reach
 * solve nothing; they append targets to the pose under the bone names that Skeleton gives out, so
 * a renamed bone must change in both places.
 */
#include "Humanoid.h"

namespace vex::art {

Figure Humanoid::Skeleton(const HumanoidDef& d) {
    Figure f;
    f.AddBone("ground", "", {0, 0});
    // Raised by the full leg length, 43 by default, so straight legs put the soles on y = 0.
    f.AddBone("pelvis", "ground", {0, -d.HipHeight()});
    f.AddBone("legB_upper", "pelvis", d.hipBack);
    f.AddBone("legB_lower", "legB_upper", {0, d.thigh});
    f.AddBone("legF_upper", "pelvis", d.hipFront);
    f.AddBone("legF_lower", "legF_upper", {0, d.thigh});
    f.AddBone("torso", "pelvis", {0, 0});
    f.AddBone("head", "torso", d.neck);
    f.AddBone("prop", "torso", d.prop);
    f.AddBone("armB_upper", "torso", d.shoulderBack);
    f.AddBone("armB_lower", "armB_upper", {0, d.upperArm});
    f.AddBone("armF_upper", "torso", d.shoulderFront);
    f.AddBone("armF_lower", "armF_upper", {0, d.upperArm});
    return f;
}

void Humanoid::PlantFeet(Pose& pose, const HumanoidDef& d, Vec2 backAnkle, Vec2 frontAnkle) {
    // Appends without replacing, so a pose that already has foot targets must be cleared first.
    pose.ik.push_back({"legB_upper", "legB_lower", {0, d.shin}, "ground", backAnkle, false});
    pose.ik.push_back({"legF_upper", "legF_lower", {0, d.shin}, "ground", frontAnkle, false});
}

void Humanoid::Reach(Pose& pose, const HumanoidDef& d, bool front, const std::string& bone,
                     Vec2 point, bool elbowDown) {
    std::string side = front ? "armF" : "armB";
    pose.ik.push_back(
        {side + "_upper", side + "_lower", {0, d.foreArm}, bone, point, elbowDown});
}

}  // namespace vex::art
