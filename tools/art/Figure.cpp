/*
 * Turns a skeleton and a pose into one transform per bone, then draws the parts through them.
 * AddBone demands an existing parent, so parents precede children and Solve can finish in one pass
 * over the list. Render and Socket both go through Solve, so a socket point matches the drawn limb
 * for the same pose and placement. Bad bone names throw while the figure is built, but a bad IK
 * goal is only reported and skipped.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vex::art {
namespace {

// Reads the angle off the transformed x axis, which works here because Solve's matrices only move
// and turn.
float RotationOf(const Affine& m) { return std::atan2(m.b, m.a) * 180.0f / kPi; }

float Get(const std::map<std::string, float>& m, const std::string& k) {
    auto it = m.find(k);
    return it == m.end() ? 0.0f : it->second;
}

}  // namespace

int Figure::AddBone(const std::string& name, const std::string& parent, Vec2 offset, float rest) {
    int p = parent.empty() ? -1 : BoneIndex(parent);
    if (!parent.empty() && p < 0) throw std::runtime_error("unknown parent bone " + parent);
    bones.push_back({name, p, offset, rest});
    return static_cast<int>(bones.size()) - 1;
}

void Figure::AddPart(Part part) {
    if (BoneIndex(part.bone) < 0) throw std::runtime_error("part on unknown bone " + part.bone);
    parts.push_back(std::move(part));
}

int Figure::BoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<Affine> Figure::Solve(const Pose& pose) const {
    // A copy, because IK goals overwrite the angles of their two bones.
    std::map<std::string, float> angles = pose.angles;
    Affine root = Affine::Translate(pose.offset) * Affine::Translate(pose.pivot) *
                  Affine::Rotate(pose.tilt) * Affine::Translate(pose.pivot * -1.0f);
    std::vector<Affine> world(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        const Affine& parentWorld = b.parent < 0 ? root : world[static_cast<size_t>(b.parent)];
        Vec2 offset = b.offset;
        if (auto it = pose.shifts.find(b.name); it != pose.shifts.end()) offset = offset + it->second;
        for (const IkGoal& g : pose.ik) {
            if (g.upper != b.name) continue;
            int lower = BoneIndex(g.lower), target = BoneIndex(g.targetBone);
            // The target's transform is read right now, so that bone must already be solved.
            if (lower < 0 || target < 0 || target >= static_cast<int>(i)) {
                std::fprintf(stderr, "ik goal for %s: bad lower or target bone\n", b.name.c_str());
                continue;
            }
            Vec2 s = parentWorld.Apply(offset);
            Vec2 t = world[static_cast<size_t>(target)].Apply(g.target);
            float l1 = bones[static_cast<size_t>(lower)].offset.Length();
            float l2 = g.tip.Length();
            Vec2 st = t - s;
            // Keeps the triangle solvable: bones of 20 and 15 allow 5.01 to 34.99. A target out of
            // reach leaves the limb almost straight, pointing at it.
            float d = std::clamp(st.Length(), std::fabs(l1 - l2) + 0.01f, l1 + l2 - 0.01f);
            float psi = std::atan2(st.y, st.x);
            // Law of cosines for the angle at the upper joint: lengths 20 and 15 at distance 25
            // give 0.8, about 37 degrees.
            float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2.0f * l1 * d), -1.0f, 1.0f);
            float alpha = std::acos(cosA);
            float psiU = g.bendClockwise ? psi + alpha : psi - alpha;
            float thetaU = psiU * 180.0f / kPi - 90.0f;
            // Limbs point along +y, hence the 90 above; removing the parent's turn and the rest
            // angle leaves the pose angle.
            angles[b.name] = thetaU - RotationOf(parentWorld) - b.rest;
            Vec2 elbow = s + Vec2{std::cos(psiU), std::sin(psiU)} * l1;
            Vec2 et = t - elbow;
            // Corrects for a tip that lies off the lower bone's +y axis.
            float tipAngle = std::atan2(g.tip.y, g.tip.x) * 180.0f / kPi - 90.0f;
            float thetaL = std::atan2(et.y, et.x) * 180.0f / kPi - 90.0f - tipAngle;
            angles[g.lower] = thetaL - thetaU - bones[static_cast<size_t>(lower)].rest;
        }
        world[i] = parentWorld * Affine::Translate(offset) * Affine::Rotate(b.rest + Get(angles, b.name));
    }
    return world;
}

void Figure::Render(Canvas& canvas, const Pose& pose, const Affine& placement) const {
    // Fading the finished figure as one layer stops overlapping parts from showing through each
    // other. The inner call has opacity 1, so it recurses just once.
    if (pose.opacity < 1.0f) {
        Canvas layer(canvas.Width(), canvas.Height());
        Pose opaque = pose;
        opaque.opacity = 1.0f;
        Render(layer, opaque, placement);
        canvas.Draw(layer, Affine{}, std::max(0.0f, pose.opacity));
        return;
    }
    std::vector<Affine> world = Solve(pose);
    std::vector<const Part*> order;
    for (const Part& p : parts)
        if (p.tag.empty() || pose.tags.count(p.tag)) order.push_back(&p);
    // Stable, so parts on the same layer keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Part* a, const Part* b) { return a->layer < b->layer; });
    Ink ink(canvas, placement.Scale());
    for (const Part* p : order) {
        Affine m = placement * world[static_cast<size_t>(BoneIndex(p->bone))];
        if (!p->shape.Empty()) ink.Shape(p->shape.Transformed(m), p->style);
        if (p->detail) p->detail(ink, m);
    }
}

Vec2 Figure::Socket(const Pose& pose, const Affine& placement, const std::string& bone,
                    Vec2 local) const {
    int i = BoneIndex(bone);
    // An unknown bone yields the figure's moved origin instead of an error.
    if (i < 0) return placement.Apply(pose.offset);
    return (placement * Solve(pose)[static_cast<size_t>(i)]).Apply(local);
}

}  // namespace vex::art
