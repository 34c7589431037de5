#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Ink.h"

namespace vex::art {

// A joint of a figure. Its frame sits at `offset` in the parent's frame (design pixels) and is
// turned by `rest` + the pose's angle (degrees, clockwise on screen). Limbs point along local +y.
struct Bone {
    std::string name;
    int parent = -1;
    Vec2 offset;
    float rest = 0.0f;
};

// Two-bone reach: turns `upper` and its child `lower` so that `tip` (in the lower bone's frame)
// lands on `target` (in the frame of `targetBone`, which must come earlier in the bone list).
struct IkGoal {
    std::string upper, lower;
    Vec2 tip;
    std::string targetBone;
    Vec2 target;
    // true turns the upper bone clockwise (on screen) off the straight line to the target, e.g.
    // an elbow below an arm reaching forward; false, e.g. a knee in front of a hanging leg.
    bool bendClockwise = true;
};

// One frame's posture. Everything is in the figure's own design-pixel frame: origin between the
// feet on the ground, facing right; the placement given to Render maps it onto the canvas.
struct Pose {
    Vec2 offset;                           // moves the whole figure
    float tilt = 0.0f;                     // turns the whole figure about `pivot` (degrees)
    Vec2 pivot;
    std::map<std::string, float> angles;   // added to each bone's rest angle
    std::map<std::string, Vec2> shifts;    // moves a bone's joint within its parent's frame
    std::vector<IkGoal> ik;
    std::set<std::string> tags;            // optional parts shown in this frame
    float opacity = 1.0f;

    Pose& Angle(const std::string& bone, float degrees) {
        angles[bone] = degrees;
        return *this;
    }
};

// A drawable shape attached to a bone. `shape` (bone frame) is inked with `style`; `detail`, when
// set, draws eyes, stripes and the like on top, given the bone-to-canvas map.
struct Part {
    std::string bone;
    Path shape;
    InkStyle style;
    int layer = 0;  // lower draws first
    std::string tag = {};  // when set, drawn only in poses that carry the tag
    std::function<void(Ink&, const Affine&)> detail = {};
};

// A character built from parts on a small skeleton; one Figure serves every frame of a kind.
class Figure {
public:
    int AddBone(const std::string& name, const std::string& parent, Vec2 offset, float rest = 0);
    void AddPart(Part part);

    // Bone frames in figure space for `pose` (IK solved).
    std::vector<Affine> Solve(const Pose& pose) const;
    // Draws the figure; `placement` maps figure space to canvas pixels.
    void Render(Canvas& canvas, const Pose& pose, const Affine& placement) const;
    // Canvas position of a point given in a bone's frame (muzzles, hands).
    Vec2 Socket(const Pose& pose, const Affine& placement, const std::string& bone,
                Vec2 local) const;

    int BoneIndex(const std::string& name) const;

private:
    std::vector<Bone> bones;
    std::vector<Part> parts;
};

}  // namespace vex::art
